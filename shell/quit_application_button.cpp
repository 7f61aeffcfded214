#include "shell/quit_application_button.h"

#include "engine/core/application.h"

void QuitApplicationButton::OnButtonClicked() { engine::Application::Quit(0); }
