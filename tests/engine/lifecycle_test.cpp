/*
 * Pins down when a component's callbacks run: on creation, in the frame passes, on activation
 * changes and on destruction. Recorders append their tag and the callback's name to a vector held
 * by the fixture and reached through a global pointer, and the tests compare it with an expected
 * sequence. Frames are driven by hand with Step, so each test decides what falls before and after
 * a frame boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

std::vector<std::string>* g_record = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string t = "R") : tagName(std::move(t)) {}
  std::string tagName;
  void Say(const char* what) { g_record->push_back(tagName + "." + what); }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void FixedUpdate() override { Say("FixedUpdate"); }
  void Update() override { Say("Update"); }
  void LateUpdate() override { Say("LateUpdate"); }
  void OnGUI() override { Say("OnGUI"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

// GoogleTest builds a new fixture for each test, so the Runtime and the record start fresh and
// exist before the test body creates objects.
struct LifecycleTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> record;
  void SetUp() override {
    g_record = &record;
    rt.log.set_echo(false);
    // Equal to the step the tests pass to Step, so one frame holds exactly one FixedUpdate, as the
    // expected lists assume.
    rt.time.fixedDeltaTime = 1.0 / 60;
  }
  void TearDown() override { g_record = nullptr; }
};

TEST_F(LifecycleTest, WholeOrderFromCreationToDestruction) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  rt.Step(1.0 / 60);
  go->SetActive(false);
  go->SetActive(true);
  Destroy(go);
  EXPECT_EQ(record.back(), "R.OnEnable") << "destruction waits for the end of the frame";
  rt.Step(1.0 / 60);

  std::vector<std::string> expected = {
      "R.Awake", "R.OnEnable",                                          // creation
      "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate", "R.OnGUI",  // first frame
      "R.OnDisable", "R.OnEnable",                                       // SetActive false / true
      "R.OnDisable", "R.OnDestroy"};                                     // marked objects skip the frame's passes
  EXPECT_EQ(record, expected);
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceDestructionTakesEffect) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> obj = go;
  Ref<Recorder> comp = go->AddComponent<Recorder>();
  // Only the object is destroyed by name; the component's handle must empty along with it.
  Destroy(go);
  EXPECT_TRUE(obj) << "still alive until the end of the frame";
  EXPECT_TRUE(go->destroyPending());
  rt.Step(1.0 / 60);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(comp);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DeactivationPropagatesToChildrenAndInactiveObjectsWaitForAwake) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  // The child itself stays active and only its parent is switched off, so AddComponent has to look
  // at the whole hierarchy before it calls Awake.
  parent->SetActive(false);
  child->AddComponent<Recorder>("C");
  EXPECT_TRUE(record.empty()) << "no Awake while the hierarchy is inactive";
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(record, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(record.back(), "C.OnDisable");
}

TEST_F(LifecycleTest, ComponentsCreatedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    bool spawned = false;
    void Update() override {
      // Update runs again in the second frame; without the flag another "late" object would put
      // its Awake and OnEnable into the second record.
      if (spawned) return;
      spawned = true;
      GameObject::Create("late")->AddComponent<Recorder>("L");
    }
  };
  GameObject::Create("spawner")->AddComponent<Spawner>();
  rt.Step(1.0 / 60);
  EXPECT_EQ(record, (std::vector<std::string>{"L.Awake", "L.OnEnable"}))
      << "no per-frame calls before its Start";
  record.clear();
  rt.Step(1.0 / 60);
  EXPECT_EQ(record, (std::vector<std::string>{"L.Start", "L.FixedUpdate", "L.Update", "L.LateUpdate", "L.OnGUI"}));
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndContained) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  std::vector<std::string> logs;
  // Keeps only exceptions, so other messages logged during the frame cannot disturb the count
  // below.
  rt.log.messageReceived.Add([&](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Exception) logs.push_back(m);
  });
  GameObject::Create("t")->AddComponent<Thrower>();
  // Step has to return normally here: an exception that escaped the callback would end the test
  // before the checks.
  rt.Step(1.0 / 60);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("Thrower.Update"), std::string::npos);
  EXPECT_NE(logs[0].find("boom"), std::string::npos);
}

}  // namespace
