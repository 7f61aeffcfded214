#include "localization/bracket_keys.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <string>

#include "engine/core/log.h"

namespace {

// The key class is matched possessively and cannot contain a bracket, so each attempt starts at a "["
// and reads its run once: no backtracking, whatever the input.
constexpr const char* kPattern = R"(\[([\p{L}\p{Mn}\p{Mc}\p{Nd}\p{Pc}\s\x{85}]*+)\])";
// A guard should a pattern change ever bring backtracking back; the pattern above needs far less.
constexpr uint32_t kMatchLimit = 10'000'000;

struct Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  Compiled() {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED,
                         PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
    if (!code) {
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(error, message, sizeof message);
      engine::Debug::LogError(std::string("BracketKeys: pattern does not compile: ") + reinterpret_cast<char*>(message));
      return;
    }
    context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(context, kMatchLimit);
  }
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

const Compiled& Pattern() {
  static const Compiled compiled;  // immutable once built
  return compiled;
}

}  // namespace

std::vector<BracketKey> FindBracketKeys(std::string_view text) {
  std::vector<BracketKey> keys;
  if (text.find('[') == std::string_view::npos) return keys;
  const Compiled& p = Pattern();
  if (!p.code) return keys;
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
      pcre2_match_data_create_from_pattern(p.code, nullptr), &pcre2_match_data_free);
  auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  for (PCRE2_SIZE start = 0; start < text.size();) {
    int rc = pcre2_match(p.code, subject, text.size(), start, 0, match.get(), p.context);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) {
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(rc, message, sizeof message);
      engine::Debug::LogError(std::string("BracketKeys: matching stopped: ") + reinterpret_cast<char*>(message));
      break;
    }
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(match.get());
    keys.push_back({ov[2], ov[3] - ov[2]});
    start = ov[1];
  }
  return keys;
}
