// The animated parts of the loading screen.
#include "shell_fixture.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/loading_spinners.h"
#include "shell/nu_loading_label.h"

namespace shell_test {
namespace {

struct LoadingLabelTest : ShellTest {
  Text* text = nullptr;
  NULoadingLabel* label = nullptr;
  LoadingLabelTest() {
    GameObject* go = GameObject::CreateWith<RectTransform>("Caption");
    text = go->AddComponent<Text>();
    text->text = "Loading";
    label = go->AddComponent<NULoadingLabel>();
  }
  // The caption at each change over `frames` frames of 0.1 s.
  std::vector<std::string> Shown(int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      rt.Step(0.1);
      if (out.empty() || out.back() != text->text) out.push_back(text->text);
    }
    return out;
  }
};

TEST_F(LoadingLabelTest, DotsCycleAndPickUpANewBaseTextAtZero) {
  // With Interval 0.33 and 0.1 s frames a step comes every fifth frame.
  EXPECT_EQ(Shown(20), (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
  text->text = "Chargement";  // written by a translation while the dots show 0
  EXPECT_EQ(Shown(10), (std::vector<std::string>{"Chargement", "Chargement.", "Chargement.."}));
}

TEST_F(LoadingLabelTest, ADisabledCaptionIsLeftAloneAndItsTimerStops) {
  rt.Step(0.1);
  text->set_enabled(false);
  const float timer = label->timer;
  EXPECT_EQ(Shown(20), (std::vector<std::string>{"Loading"}));
  EXPECT_EQ(label->timer, timer);
  EXPECT_EQ(label->dots, 0);
}

TEST_F(ShellTest, SpinnersTurnByTheirOwnRule) {
  auto* fixedStep = GameObject::CreateWith<RectTransform>("Loading")->AddComponent<Loading>();
  fixedStep->speed = 5;
  auto* timed = GameObject::CreateWith<RectTransform>("Indicator")->AddComponent<LoadingIndicator>();
  timed->speed = 90;
  auto* rotator = GameObject::CreateWith<RectTransform>("Rotator")->AddComponent<NURotator>();
  rotator->SpeedVector = {0, 0, 30};

  rt.time.timeScale = 0.5;
  rt.RunFrames(4, 0.5);  // 4 frames, 1 s of scaled time

  auto z = [](Component* c) { return c->transform()->localEulerAngles().z; };
  EXPECT_NEAR(z(fixedStep), 340, 1e-3);  // 4 × -5°, whatever the frame time
  EXPECT_NEAR(z(timed), 90, 1e-3);
  EXPECT_NEAR(z(rotator), 30, 1e-3);
}

}  // namespace
}  // namespace shell_test
