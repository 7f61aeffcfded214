#pragma once
// A push button: a click (press and release on it) calls the onClick handlers and bound calls.
//
//   auto* b = go->AddComponent<Button>();     // with an Image on the same object to be hit
//   b->onClick.Add(this, &Menu::OnPlay);
#include "engine/ui/bound_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  BoundEvent<> onClick;
  bool isBackButton = false;  // Escape presses it while a tap could reach it (FocusNavigator::Back)

  // Clicks the button from code (as a tap would, if it is active and interactable).
  void Press();
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override { Press(); }
};

}  // namespace engine
