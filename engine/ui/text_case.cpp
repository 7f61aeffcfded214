#include "engine/ui/text_case.h"

#include <vector>

namespace engine {

namespace {

constexpr char32_t kBad = 0xFFFFFFFF;

// Decodes one code point at s[i]; a malformed byte comes back as kBad and is kept as it is.
char32_t Decode(std::string_view s, size_t& i) {
  unsigned char c = s[i];
  int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (n == 0) {
    ++i;
    return c;
  }
  if (n < 0 || i + n >= s.size()) {
    ++i;
    return kBad;
  }
  char32_t cp = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    unsigned char cc = s[i + k];
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return kBad;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += n + 1;
  return cp;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// Latin Extended-A: upper and lower case letters alternate; in two stretches the upper one is odd.
bool InLatinPairs(char32_t c) { return c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149 && c != 0x178; }
bool IsLowerOfPair(char32_t c) {
  bool upperIsOdd = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  return upperIsOdd ? c % 2 == 0 : c % 2 == 1;
}
// Cyrillic Supplement stretches where the upper case letter is even and the lower one follows it.
bool InCyrillicPairs(char32_t c) {
  return (c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF);
}

// Vietnamese: Latin Extended Additional, where the upper case letter is even (the horn letters ơ/ư are
// handled beside it).
bool InExtendedAdditionalPairs(char32_t c) { return (c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF); }

char32_t Upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;                       // Latin-1
  if (c == 0xFF) return 0x178;
  if (InLatinPairs(c) && c != 0x131) return IsLowerOfPair(c) ? c - 1 : c;
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;                    // Greek
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x430 && c <= 0x44F) return c - 32;                                  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (InCyrillicPairs(c) && c % 2 == 1) return c - 1;
  if (c == 0x1A1 || c == 0x1B0) return c - 1;
  if (InExtendedAdditionalPairs(c) && c % 2 == 1) return c - 1;
  return c;
}

char32_t Lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (InLatinPairs(c) && c != 0x130) return IsLowerOfPair(c) ? c : c + 1;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (InCyrillicPairs(c) && c % 2 == 0) return c + 1;
  if (c == 0x1A0 || c == 0x1AF) return c + 1;
  if (InExtendedAdditionalPairs(c) && c % 2 == 0) return c + 1;
  return c;
}

template <class F>
std::string Map(std::string_view s, F&& f, size_t limit = std::string_view::npos) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0, count = 0;
  while (i < s.size()) {
    size_t start = i;
    char32_t cp = Decode(s, i);
    if (cp == kBad || count >= limit) out.append(s.substr(start, i - start));
    else Encode(f(cp), out);
    ++count;
  }
  return out;
}

}  // namespace

std::string TextToUpper(std::string_view s) { return Map(s, Upper); }
std::string TextToLower(std::string_view s) { return Map(s, Lower); }

std::string TextCapitalizeFirst(std::string_view s) {
  std::string lower = TextToLower(s);
  return Map(lower, Upper, 1);
}

}  // namespace engine
