#pragma once
// Text measurement for layout and best fit. Headless runs use a deterministic estimate; the renderer
// installs its glyph metrics once its fonts are loaded:
//
//   TextMeasure::Current().Install(
//       [&](std::string_view s, const std::string& font, int size, bool bold, bool italic) { return ...; },
//       [&](const std::string& font, int size) { return ...; });
//   float w = TextMeasure::Current().Width("Mars", "Arial", 28, false, false);
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"

namespace engine {

class TextMeasure : public Service {
 public:
  // Advance width of one line of UTF-8 text (no line feeds), in UI units.
  using WidthFn = std::function<float(std::string_view text, const std::string& font, int size, bool bold, bool italic)>;
  // Distance between the baselines of two lines at line spacing 1.
  using LineHeightFn = std::function<float(const std::string& font, int size)>;

  static TextMeasure& Current();

  void Install(WidthFn width, LineHeightFn lineHeight);
  void Reset();  // back to the estimate

  float Width(std::string_view text, const std::string& font, int size, bool bold, bool italic) const;
  // Changes whenever the metrics are replaced, so cached layouts know to redo their work.
  unsigned version() const { return version_; }
  float LineHeight(const std::string& font, int size) const;

  // The headless estimate: every character half the font size wide (bold a tenth wider, spaces 0.3),
  // lines 1.15 font sizes apart.
  static float EstimateWidth(std::string_view text, int size, bool bold);
  static float EstimateLineHeight(int size) { return 1.15f * float(size); }

 private:
  WidthFn width_;
  LineHeightFn lineHeight_;
  unsigned version_ = 0;
};

// Number of code points of UTF-8 text (bytes that do not continue a sequence).
size_t Utf8Length(std::string_view s);

}  // namespace engine
