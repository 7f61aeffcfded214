#include "engine/gui/gui_text.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace engine {

namespace {

float LineWidth(const ImFont* font, float size, std::string_view s) {
  if (s.empty()) return 0;
  return font->CalcTextSizeA(size, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
}

void AddWrapped(GuiTextLayout& out, const ImFont* font, float size, std::string_view line, float wrapWidth) {
  if (wrapWidth <= 0 || line.empty()) {
    out.lines.push_back({line, 0, 0, LineWidth(font, size, line)});
    return;
  }
  const float scale = size / font->FontSize;
  const char* p = line.data();
  const char* end = line.data() + line.size();
  while (p < end) {
    const char* cut = font->CalcWordWrapPositionA(scale, p, end, wrapWidth);
    if (cut <= p) cut = p + 1;  // a single glyph wider than the area still advances
    std::string_view piece(p, size_t(cut - p));
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    out.lines.push_back({piece, 0, 0, LineWidth(font, size, piece)});
    p = cut;
    while (p < end && *p == ' ') ++p;
  }
}

}  // namespace

GuiTextLayout LayoutText(const ImFont* font, float size, std::string_view text, float wrapWidth) {
  GuiTextLayout out;
  out.lineHeight = size;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    AddWrapped(out, font, size, line, wrapWidth);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  for (auto& l : out.lines) out.width = std::max(out.width, l.width);
  out.height = float(out.lines.size()) * size;
  return out;
}

void AlignText(GuiTextLayout& layout, const Rect& area, TextAnchor anchor) {
  int col = int(anchor) % 3;  // 0 left, 1 centre, 2 right
  int row = int(anchor) / 3;  // 0 upper, 1 middle, 2 lower
  float top = area.y;
  if (row == 1) top = area.y + (area.height - layout.height) * 0.5f;
  if (row == 2) top = area.y + area.height - layout.height;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    GuiTextLine& l = layout.lines[i];
    l.y = top + float(i) * layout.lineHeight;
    l.x = area.x;
    if (col == 1) l.x = area.x + (area.width - l.width) * 0.5f;
    if (col == 2) l.x = area.x + area.width - l.width;
  }
}

void DrawTextLayout(ImDrawList* list, const ImFont* font, float size, const GuiTextLayout& layout, unsigned color,
                    const Rect& clip) {
  ImVec4 fine(clip.x, clip.y, clip.xMax(), clip.yMax());
  for (const GuiTextLine& l : layout.lines) {
    if (l.text.empty()) continue;
    list->AddText(font, size, ImVec2(l.x, l.y), color, l.text.data(), l.text.data() + l.text.size(), 0, &fine);
  }
}

}  // namespace engine
