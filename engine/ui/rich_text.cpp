#include "engine/ui/rich_text.h"

#include <cstdlib>
#include <map>

namespace engine {

namespace {

struct Style {
  int bold = 0, italic = 0;
  std::vector<Color> colors;
  std::vector<int> sizes;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseColor(std::string_view v, Color* out) {
  static const std::map<std::string_view, Color> named = {
      {"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},  {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},   {"yellow", {1, 1, 0, 1}},
      {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"cyan", {0, 1, 1, 1}},    {"magenta", {1, 0, 1, 1}}};
  if (auto it = named.find(v); it != named.end()) {
    *out = it->second;
    return true;
  }
  if (v.size() != 7 && v.size() != 9) return false;
  if (v[0] != '#') return false;
  float ch[4] = {0, 0, 0, 1};
  for (size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
    int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
    if (hi < 0 || lo < 0) return false;
    ch[k] = float(hi * 16 + lo) / 255.0f;
  }
  *out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

// Applies the tag `tag` (text between the brackets) to the style; false when it is not understood.
bool ApplyTag(std::string_view tag, Style& s) {
  if (tag == "b") return ++s.bold, true;
  if (tag == "/b") return s.bold > 0 ? (--s.bold, true) : false;
  if (tag == "i") return ++s.italic, true;
  if (tag == "/i") return s.italic > 0 ? (--s.italic, true) : false;
  if (tag == "/color") return s.colors.empty() ? false : (s.colors.pop_back(), true);
  if (tag == "/size") return s.sizes.empty() ? false : (s.sizes.pop_back(), true);
  if (tag.rfind("color=", 0) == 0) {
    std::string_view v = tag.substr(6);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    Color c;
    if (!ParseColor(v, &c)) return false;
    s.colors.push_back(c);
    return true;
  }
  if (tag.rfind("size=", 0) == 0) {
    std::string v(tag.substr(5));
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end != '\0' || n <= 0 || n > 1000) return false;
    s.sizes.push_back(int(n));
    return true;
  }
  return false;
}

TextRun RunOf(const Style& s) {
  TextRun r;
  r.bold = s.bold > 0;
  r.italic = s.italic > 0;
  r.hasColor = !s.colors.empty();
  if (r.hasColor) r.color = s.colors.back();
  r.size = s.sizes.empty() ? 0 : s.sizes.back();
  return r;
}

void Append(std::vector<TextRun>& runs, const Style& s, std::string_view piece) {
  if (piece.empty()) return;
  TextRun r = RunOf(s);
  if (!runs.empty() && runs.back().SameStyle(r)) {
    runs.back().text += piece;
    return;
  }
  r.text = std::string(piece);
  runs.push_back(std::move(r));
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<TextRun> runs;
  Style style;
  size_t i = 0, plainStart = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) break;
    Style next = style;
    if (!ApplyTag(text.substr(i + 1, close - i - 1), next)) {
      ++i;
      continue;
    }
    Append(runs, style, text.substr(plainStart, i - plainStart));
    style = std::move(next);
    i = plainStart = close + 1;
  }
  Append(runs, style, text.substr(plainStart));
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text)) out += r.text;
  return out;
}

}  // namespace engine
