#pragma once
// Shows a text resource (a credits list, a licence) in the text control on its own object.
// With joinLines the file's hard line breaks inside a paragraph become spaces, so the text wraps to
// the control's width; a blank line or a line starting with "- " still begins a new line.
#include <string>

#include "engine/core/component.h"

class TextResourceLabel : public engine::Component {
 public:
  TextResourceLabel() { wantsUpdate = false; }

  std::string resourcePath;  // "catalogue/credits"
  bool joinLines = false;

  static std::string JoinParagraphLines(const std::string& text);

  void Awake() override;
};
