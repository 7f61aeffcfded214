#include "engine/gui/gui_style.h"

namespace engine {

namespace {

constexpr Color kPanel{0.10f, 0.12f, 0.18f, 0.92f};
constexpr Color kControl{0.22f, 0.26f, 0.36f, 1.0f};
constexpr Color kControlHover{0.32f, 0.38f, 0.52f, 1.0f};
constexpr Color kAccent{0.20f, 0.55f, 0.95f, 1.0f};
constexpr Color kText{0.95f, 0.96f, 1.0f, 1.0f};
constexpr Color kEdge{0.45f, 0.50f, 0.62f, 1.0f};

GUIStyleState State(Color bg, Color text = kText) { return {bg, text}; }

}  // namespace

GUISkin GUISkin::Default() {
  GUISkin s;
  s.box.name = "box";
  s.box.normal = State(kPanel);
  s.box.border = kEdge;
  s.box.alignment = TextAnchor::UpperCenter;
  s.box.padding = {4, 4, 4, 4};

  s.label.name = "label";
  s.label.normal = State(Color::Clear());
  s.label.wordWrap = true;
  s.label.padding = {2, 2, 2, 2};

  s.button.name = "button";
  s.button.normal = State(kControl);
  s.button.hover = State(kControlHover);
  s.button.active = State(kAccent);
  s.button.onNormal = State(kAccent);
  s.button.onHover = State(kAccent);
  s.button.onActive = State(kControlHover);
  s.button.border = kEdge;
  s.button.alignment = TextAnchor::MiddleCenter;
  s.button.padding = {6, 6, 4, 4};

  s.toggle.name = "toggle";
  s.toggle.normal = State(kControl);
  s.toggle.hover = State(kControlHover);
  s.toggle.active = State(kAccent);
  s.toggle.onNormal = State(kAccent);
  s.toggle.onHover = State(kAccent);
  s.toggle.onActive = State(kControlHover);
  s.toggle.alignment = TextAnchor::MiddleLeft;
  s.toggle.padding = {4, 4, 2, 2};
  s.toggle.checkBox = true;

  s.textField.name = "textfield";
  s.textField.normal = State(Color{0.05f, 0.06f, 0.09f, 1.0f});
  s.textField.hover = State(Color{0.08f, 0.09f, 0.13f, 1.0f});
  s.textField.focused = State(Color{0.05f, 0.06f, 0.09f, 1.0f});
  s.textField.border = kEdge;
  s.textField.alignment = TextAnchor::MiddleLeft;
  s.textField.padding = {4, 4, 2, 2};

  s.window.name = "window";
  s.window.normal = State(kPanel);
  s.window.onNormal = State(kPanel);
  s.window.border = kAccent;
  s.window.alignment = TextAnchor::UpperCenter;
  s.window.padding = {6, 6, 22, 6};  // the top padding is the title bar

  s.scrollbar.name = "scrollbar";
  s.scrollbar.normal = State(Color{0.05f, 0.06f, 0.09f, 0.8f});
  s.scrollbarThumb.name = "scrollbarthumb";
  s.scrollbarThumb.normal = State(kControlHover);
  s.scrollbarThumb.hover = State(kEdge);
  s.scrollbarThumb.active = State(kAccent);
  return s;
}

}  // namespace engine
