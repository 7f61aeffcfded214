#pragma once
// Base of the controls (button, toggle, slider, input field, choice list, scrollbar): whether it can be
// used, its visual state and the colour tint of its target graphic for each state.
//
//   button->interactable = false;                 // greyed out (colors.disabledColor), ignores the pointer
//   button->colors.pressedColor = {0.7f, 0.7f, 1, 1};
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
  Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  Color selectedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
  Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // carried; colours change at once
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // the graphic on the same object when not set

  // interactable, and no enclosing CanvasGroup forbids it.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }
  // Makes this control the event system's selected object.
  void Select();
  // Enter or Space on the focused control (FocusNavigator): what a tap does.
  virtual void OnSubmit() {}
  // An arrow key on the focused control; true when the control used it (a slider's Left/Right),
  // false to let it move the focus.
  virtual bool OnMoveKey(int dx, int dy) { (void)dx; (void)dy; return false; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void ApplyState(bool force);

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  SelectionState applied_ = SelectionState::Normal;
  bool appliedOnce_ = false;
};

}  // namespace engine
