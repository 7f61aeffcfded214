/*
 * Subscribes the virtual OnButtonClicked to the Button found in Awake and removes that
 * subscription in OnDestroy, so the button holds no handler of a destroyed view.
 */
#include "shell/abstract_button_view.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void AbstractButtonView::Awake() {
  button = GetComponent<engine::Button>();
  if (!button) {
    engine::Debug::LogError(typeName() + " on '" + gameObject()->name() + "': no Button on its object to listen to.");
    return;
  }
  button->onClick.Add(this, &AbstractButtonView::OnButtonClicked);
}

void AbstractButtonView::OnDestroy() {
  // Empty when Awake found no Button.
  if (button) button->onClick.Remove(this, &AbstractButtonView::OnButtonClicked);
}
