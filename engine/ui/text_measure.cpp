#include "engine/ui/text_measure.h"

namespace engine {

TextMeasure& TextMeasure::Current() { return Runtime::Current().GetService<TextMeasure>(); }

void TextMeasure::Install(WidthFn width, LineHeightFn lineHeight) {
  width_ = std::move(width);
  lineHeight_ = std::move(lineHeight);
  ++version_;
}

void TextMeasure::Reset() {
  width_ = nullptr;
  lineHeight_ = nullptr;
  ++version_;
}

float TextMeasure::Width(std::string_view text, const std::string& font, int size, bool bold, bool italic) const {
  if (width_) return width_(text, font, size, bold, italic);
  return EstimateWidth(text, size, bold);
}

float TextMeasure::LineHeight(const std::string& font, int size) const {
  if (lineHeight_) return lineHeight_(font, size);
  return EstimateLineHeight(size);
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

float TextMeasure::EstimateWidth(std::string_view text, int size, bool bold) {
  float em = float(size);
  float w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = text[i];
    if ((c & 0xC0) == 0x80) continue;
    w += c == ' ' ? 0.3f * em : (bold ? 0.55f : 0.5f) * em;
  }
  return w;
}

}  // namespace engine
