#include "catalogue/blank_text.h"

#include <cstdint>

namespace {

bool IsWhiteSpace(char32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
  if (c >= 0x2000 && c <= 0x200A) return true;
  return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the UTF-8 sequence at text[i] and moves i past it; a malformed byte reads as the replacement
// character, which is not white space, so broken text is never taken for blank.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t lead = byte(i);
  size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = lead & (0x3F >> extra);
  bool whole = extra > 0 && i + extra < text.size();
  for (size_t k = 1; whole && k <= extra; ++k) {
    whole = (byte(i + k) & 0xC0) == 0x80;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  if (!whole) {
    ++i;
    return lead < 0x80 ? char32_t(lead) : kReplacement;
  }
  i += extra + 1;
  return c;
}

}  // namespace

bool IsBlankText(std::string_view text) {
  for (size_t i = 0; i < text.size();)
    if (!IsWhiteSpace(NextCodePoint(text, i))) return false;
  return true;
}
