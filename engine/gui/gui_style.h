#pragma once
// Looks of immediate-mode GUI controls: colours per interaction state, font size and style, text
// alignment, padding. Styles are plain values; copy one from the skin and change the copy.
//
//   GUIStyle big = GUI::skin().label;
//   big.fontSize = 40;
//   big.alignment = TextAnchor::UpperCenter;
//   GUI::Label({10, 10, 400, 60}, "Paused", big);
#include <string>

#include "engine/core/math.h"
#include "engine/core/text_style.h"

namespace engine {


struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const RectOffset&) const = default;
};

// How a control looks in one state; a clear background draws nothing.
struct GUIStyleState {
  Color background = Color::Clear();
  Color textColor = Color::White();
  bool operator==(const GUIStyleState&) const = default;
};

struct GUIStyle {
  std::string name;
  GUIStyleState normal;     // idle
  GUIStyleState hover;      // under the pointer
  GUIStyleState active;     // pressed
  GUIStyleState onNormal;   // the same three for a toggle that is on
  GUIStyleState onHover;
  GUIStyleState onActive;
  GUIStyleState focused;    // a text field that has the keyboard
  Color border = Color::Clear();  // one-pixel outline; clear draws none
  int fontSize = 0;               // pixels; 0 takes the skin's font size
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  RectOffset padding;
  bool checkBox = false;  // toggles: a check square at the left and the caption beside it
  bool operator==(const GUIStyle&) const = default;
};

// Caption of a control; the tooltip is shown by nothing yet but kept with the caption.
struct GUIContent {
  std::string text;
  std::string tooltip;
  GUIContent() = default;
  GUIContent(const char* t) : text(t ? t : "") {}
  GUIContent(std::string t, std::string tip = {}) : text(std::move(t)), tooltip(std::move(tip)) {}
};

// The styles controls use when none is given.
struct GUISkin {
  int fontSize = 16;  // default text size in pixels
  GUIStyle box;
  GUIStyle label;
  GUIStyle button;
  GUIStyle toggle;
  GUIStyle textField;
  GUIStyle window;
  GUIStyle scrollbar;       // track
  GUIStyle scrollbarThumb;
  float scrollbarWidth = 14;

  // Dark background, light text, one accent for pressed and focused states.
  static GUISkin Default();
};

}  // namespace engine
