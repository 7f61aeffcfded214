#pragma once
// Rich text: "<b>Mass:</b> 5.97e24 kg" → runs of one style each. Understood tags: <b> </b>, <i> </i>,
// <color=#RRGGBB> or <color=#RRGGBBAA> or <color=red> </color>, <size=30> </size>. Any other text in angle
// brackets is shown as written; a tag left open applies to the end.
//
//   for (const TextRun& run : ParseRichText(label)) draw(run.text, run.bold);
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  bool hasColor = false;
  Color color;
  int size = 0;  // 0: the text's own size
  bool SameStyle(const TextRun& o) const {
    return bold == o.bold && italic == o.italic && hasColor == o.hasColor && (!hasColor || color == o.color) &&
           size == o.size;
  }
};

std::vector<TextRun> ParseRichText(std::string_view text);
// The text without the understood tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
