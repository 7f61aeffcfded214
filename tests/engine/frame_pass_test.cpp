#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

// The frame loop visits a component only in the passes its type overrides; these kinds must still
// be called in every pass they take part in.
namespace {

std::vector<std::string>* g_calls = nullptr;

class PrivateOverride : public Component {  // overrides are private, as they often are
  void Update() override { g_calls->push_back("private.Update"); }
  void LateUpdate() override { g_calls->push_back("private.LateUpdate"); }
};

struct Base : Component {
  void Update() override { g_calls->push_back(name_ + ".Update"); }
};
struct Derived : Base {
  Derived() { name_ = "derived"; }
};

struct Overloaded : Component {
  void OnGUI() override { g_calls->push_back("overloaded.OnGUI"); }
  void OnGUI(int) {}
};

struct Spawned : Component {
  void Start() override { g_calls->push_back("spawned.Start"); }
  void Update() override { g_calls->push_back("spawned.Update"); }
};

struct Spawner : Component {
  void Start() override {
    g_calls->push_back("spawner.Start");
    gameObject()->AddComponent<Spawned>();
  }
};

struct StartRecorder : Component {
  void Start() override { g_calls->push_back("recorder.Start"); }
};

struct FramePassTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> calls;
  void SetUp() override {
    g_calls = &calls;
    rt.log.set_echo(false);
  }
  void TearDown() override { g_calls = nullptr; }
};

}  // namespace

TEST_F(FramePassTest, EveryOverrideKindIsCalled) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<PrivateOverride>();
  go->AddComponent<Derived>();
  go->AddComponent<Overloaded>();
  // The content loader adds components without their static type: they take part in every pass.
  go->AddComponent(std::make_unique<PrivateOverride>(), "PrivateOverride");
  rt.Step(1.0 / 60);
  std::vector<std::string> expected = {"private.Update", "derived.Update", "private.Update",
                                       "private.LateUpdate", "private.LateUpdate", "overloaded.OnGUI"};
  EXPECT_EQ(calls, expected);
}

TEST_F(FramePassTest, StartsFollowCreationAndSkipDestroyedComponents) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Spawner>();
  auto* doomed = go->AddComponent<StartRecorder>();
  GameObject* later = GameObject::Create("b");
  later->AddComponent<StartRecorder>();
  auto* waiting = GameObject::Create("c")->AddComponent<StartRecorder>();
  waiting->set_enabled(false);
  Destroy(doomed);
  rt.Step(1.0 / 60);
  // A component added by a Start starts in the same pass, after those created before it.
  std::vector<std::string> expected = {"spawner.Start", "recorder.Start", "spawned.Start", "spawned.Update"};
  EXPECT_EQ(calls, expected);

  calls.clear();
  rt.Step(1.0 / 60);
  waiting->set_enabled(true);  // a component enabled late still gets its Start
  rt.Step(1.0 / 60);
  expected = {"spawned.Update", "recorder.Start", "spawned.Update"};
  EXPECT_EQ(calls, expected);
}
