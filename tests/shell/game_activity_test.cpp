// The run/stop switch and the window hooks that drive it.
#include "shell_fixture.h"

#include "shell/game_activity.h"
#include "ui/window_manager.h"

#include <memory>

#include "shell/focus_application_event.h"
#include "shell/window_pause_event.h"

namespace shell_test {
namespace {

using State = GameActivity::State;

struct GameActivityTest : ShellTest {
  int changes = 0;
  GameActivityTest() { GameActivity::onChangeGameActivity.Add([this] { ++changes; }, this); }
};

TEST_F(GameActivityTest, OnlyRealChangesNotifyAndMoveTheClock) {
  float scaleSeenByHandler = -1;
  GameActivity::onChangeGameActivity.Add([&] { scaleSeenByHandler = rt.time.timeScale; }, &scaleSeenByHandler);

  GameActivity::Set(State::Stopped);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(scaleSeenByHandler, 1);  // handlers run before the time scale is written
  EXPECT_EQ(rt.time.timeScale, 0);
  EXPECT_FALSE(GameActivity::GameRunning());

  rt.time.timeScale = 0.5;
  GameActivity::Set(State::Stopped);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(rt.time.timeScale, 0.5);

  GameActivity::Set(State::Active);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(rt.time.timeScale, 1);

  GameActivity::Current = State::Stopped;  // a direct write: no handler, no clock
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(rt.time.timeScale, 1);
}

TEST_F(GameActivityTest, APausingWindowStopsTheGameWhileItIsOpen) {
  GameObject* window = GameObject::Create("Pause");
  window->SetActive(false);
  window->AddComponent<WindowPauseEvent>()->pauseOnEnable = true;

  window->SetActive(true);
  EXPECT_EQ(GameActivity::Current, State::Stopped);
  EXPECT_EQ(rt.time.timeScale, 0);
  window->SetActive(false);
  EXPECT_EQ(GameActivity::Current, State::Active);
  EXPECT_EQ(rt.time.timeScale, 1);
  EXPECT_EQ(changes, 2);
}

TEST_F(GameActivityTest, LosingFocusWhileRunningOpensTheFocusWindow) {
  std::vector<std::pair<std::string, bool>> opened;
  WindowAgregator::onSetWindowHandlerWithParam.Add(
      [&](const std::string& id, bool closePrev) { opened.emplace_back(id, closePrev); }, &opened);
  auto pauseWindow = std::make_shared<WindowAsset>();
  pauseWindow->id = "Pause";
  auto* hook = GameObject::Create("Focus")->AddComponent<FocusApplicationEvent>();
  hook->windowOnFocus = pauseWindow;
  hook->changeActivityOnFocus = true;
  hook->needCloseCurrentWindow = true;

  rt.SetFocus(false);
  rt.SetFocus(true);  // gaining focus opens nothing
  GameActivity::Set(State::Stopped);
  rt.SetFocus(false);  // not while the game is stopped
  rt.SetFocus(true);
  GameActivity::Set(State::Active);
  hook->changeActivityOnFocus = false;
  rt.SetFocus(false);  // nor when switched off

  EXPECT_EQ(opened, (std::vector<std::pair<std::string, bool>>{{"Pause", true}}));
}

}  // namespace
}  // namespace shell_test
