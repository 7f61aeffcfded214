#include "ui/button_event_control.h"

#include "engine/core/transform.h"

void ButtonEventControl::Awake() { startScale = transform()->localScale; }
void ButtonEventControl::OnPress() { transform()->localScale = pressedScale; }
void ButtonEventControl::OnRelease() { transform()->localScale = startScale; }
