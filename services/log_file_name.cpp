#include "services/log_file_name.h"

namespace {

bool Dropped(unsigned char c) { return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':'; }

}  // namespace

// Dropping a character can bring two dots together ("./."), so runs of dots are collapsed on the
// result, not on the input.
std::string SafeFileNamePart(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (Dropped(c)) continue;
    if (c == '.' && (out.empty() || out.back() == '.')) continue;  // no "..", no hidden file
    out += char(c);
  }
  if (out.empty()) out = "log";
  return out;
}
