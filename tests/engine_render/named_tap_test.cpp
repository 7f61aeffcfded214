// Scripted taps that name their target: a control by the caption it shows, an object by its name.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>

#include "engine/backends/input_script.h"
#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace engine;

struct TapTextTest : ui_test::UiFixture {
  int leftClicks = 0, rightClicks = 0;
  Button* left = nullptr;
  Button* right = nullptr;  // drawn after the left one, so on top when both qualify

  void SetUp() override {
    UiFixture::SetUp();
    left = MakeButton("Left", {-300, 0}, &leftClicks);
    right = MakeButton("Right", {300, 0}, &rightClicks);
  }
  Button* MakeButton(const std::string& name, Vec2 pos, int* clicks) {
    RectTransform* r = Block(name, Root(), pos, {240, 96});
    auto* b = r->gameObject()->AddComponent<Button>();
    b->onClick.Add([clicks] { ++*clicks; }, clicks);
    RectTransform* label = Rect("Label", r, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->text = "Open";
    t->raycastTarget = false;
    return b;
  }
  static Text* Caption(Button* b) { return b->gameObject()->GetComponentInChildren<Text>(); }
  void Play(const std::string& script, int frames) {
    std::string error;
    ASSERT_TRUE(rt.GetService<InputScript>().Parse(script, "taps.txt", &error)) << error;
    Frame(frames);
  }
};

struct TapTextCase {
  const char* what;
  std::function<void(TapTextTest&)> arrange;
  int left, right;  // clicks expected
};

void PrintTo(const TapTextCase& c, std::ostream* os) { *os << c.what; }

struct TapTextCaseTest : TapTextTest, ::testing::WithParamInterface<TapTextCase> {};

CanvasGroup* GroupOn(Button* b) { return b->gameObject()->AddComponent<CanvasGroup>(); }

const TapTextCase kTapTextCases[] = {
    {"both usable: the one drawn last", [](TapTextTest&) {}, 0, 1},
    {"not interactable", [](TapTextTest& t) { t.right->interactable = false; }, 1, 0},
    {"inactive", [](TapTextTest& t) { t.right->gameObject()->SetActive(false); }, 1, 0},
    {"in a fully transparent group", [](TapTextTest& t) { GroupOn(t.right)->alpha = 0; }, 1, 0},
    {"in a group that lets the pointer through", [](TapTextTest& t) { GroupOn(t.right)->blocksRaycasts = false; }, 1, 0},
    {"in a group that disables its controls", [](TapTextTest& t) { GroupOn(t.right)->interactable = false; }, 1, 0},
    {"off the screen", [](TapTextTest& t) { AsRect(t.right->gameObject())->anchoredPosition = {900, 0}; }, 1, 0},
    {"captions read without their tags and surrounding blanks",
     [](TapTextTest& t) {
       TapTextTest::Caption(t.right)->text = "  <b>Op</b><color=#FF0000>en</color>\n";
       TapTextTest::Caption(t.left)->text = "Open ";
     },
     0, 1},
    {"a caption on the control's own object",
     [](TapTextTest& t) {
       TapTextTest::Caption(t.right)->gameObject()->SetActive(false);
       t.right->gameObject()->AddComponent<Text>()->text = "Open";
     },
     0, 1},
    {"another caption", [](TapTextTest& t) { TapTextTest::Caption(t.right)->text = "Opened"; }, 1, 0},
};

TEST_P(TapTextCaseTest, TheTopmostUsableControlShowingTheTextIsClicked) {
  GetParam().arrange(*this);
  Play("at 2 tap-text Open\n", 4);
  EXPECT_EQ(leftClicks, GetParam().left);
  EXPECT_EQ(rightClicks, GetParam().right);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(Controls, TapTextCaseTest, ::testing::ValuesIn(kTapTextCases),
                         [](const ::testing::TestParamInfo<TapTextCase>& param) {
                           std::string name;
                           for (const char* c = param.param.what; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(TapTextTest, NothingShowingTheTextLogsTheLineAndTheRunGoesOn) {
  left->interactable = false;
  right->gameObject()->SetActive(false);
  Play("at 2 tap-text Open\nat 5 tap-text Open\n", 3);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "input script 'taps.txt' line 1: no interactable control shows the text 'Open'");
  EXPECT_EQ(leftClicks, 0);
  left->interactable = true;
  Frame(4);
  EXPECT_EQ(leftClicks, 1) << "the next line plays";
  EXPECT_EQ(errors.size(), 1u);
}

// The caption is looked for when the tap plays, so a language switched after the script was read counts.
TEST_F(TapTextTest, TheCaptionIsReadWhenTheTapPlays) {
  Play("at 3 tap-text Système solaire\nat 6 tap-text Open\n", 1);
  Caption(left)->text = "Système solaire";
  Frame(7);
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 1);
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// Casts a ray from the main camera at every press, as a tap on a planet does.
struct RayProbe : Component {
  std::vector<std::string> hits;
  void Update() override {
    if (!Input::GetMouseButtonDown(0)) return;
    RaycastHit hit;
    bool found = Camera::main() && Physics::Raycast(Camera::main()->ScreenPointToRay(Input::mousePosition()), &hit);
    hits.push_back(found ? hit.collider->gameObject()->name() : "nothing");
  }
};

struct TapObjectTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> errors;
  Camera* camera = nullptr;
  RayProbe* probe = nullptr;

  void SetUp() override {
    rt.log.set_echo(false);
    rt.log.messageReceived.Add(
        [this](const std::string& m, const std::string&, LogType t) {
          if (t == LogType::Error) errors.push_back(m);
        },
        this);
    rt.app.screenWidth = 320;
    rt.app.screenHeight = 240;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<Camera>();
    probe = GameObject::Create("Probe")->AddComponent<RayProbe>();
  }
  Vec3 Ahead(float distance) const { return camera->transform()->forward() * distance; }
  // A ball whose mesh, and hit shape, sit `offset` away from the object's own position: a tap at the
  // position would miss it.
  GameObject* Ball(const std::string& name, Vec3 at, Vec3 offset) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(at);
    auto mesh = Mesh::FromShape(MeshShape::Sphere);
    for (Vec3& v : mesh->vertices) v += offset;
    mesh->MarkChanged();
    go->AddComponent<MeshFilter>()->mesh = mesh;
    go->AddComponent<MeshRenderer>();
    auto* shape = go->AddComponent<SphereCollider>();
    shape->center = offset;
    return go;
  }
  void Play(const std::string& script, int frames) {
    std::string error;
    ASSERT_TRUE(rt.GetService<InputScript>().Parse(script, "objects.txt", &error)) << error;
    rt.RunFrames(frames);
  }
};

TEST_F(TapObjectTest, TapsTheMiddleOfWhatTheObjectDrawsAndReportsWhatCannotBeTapped) {
  const Vec3 right = camera->transform()->right();
  Ball("Earth", Ahead(10), right * 2.0f);
  GameObject* marker = GameObject::Create("Marker");  // no renderer: its position is tapped
  marker->transform()->set_position(Ahead(12) - right * 3.0f);
  marker->AddComponent<SphereCollider>();
  Ball("Moon", Ahead(-10), {0, 0, 0});
  Ball("Far", Ahead(10) + right * 100.0f, {0, 0, 0});
  Ball("Hidden", Ahead(10), {0, 0, 0})->SetActive(false);

  Play("at 2 tap-object Earth\n"
       "at 4 tap-object Moon\n"
       "at 6 tap-object Pluto\n"
       "at 8 tap-object Hidden\n"
       "at 10 tap-object Far\n"
       "at 12 tap-object Marker\n",
       14);
  EXPECT_EQ(probe->hits, (std::vector<std::string>{"Earth", "Marker"}));
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "input script 'objects.txt' line 2: the object 'Moon' is behind the camera");
  EXPECT_EQ(errors[1], "input script 'objects.txt' line 3: no active object is named 'Pluto'");
  EXPECT_EQ(errors[2], "input script 'objects.txt' line 4: no active object is named 'Hidden'");
  EXPECT_EQ(errors[3].rfind("input script 'objects.txt' line 5: the object 'Far' is off the screen, at ", 0), 0u)
      << errors[3];
}

TEST_F(TapObjectTest, WithoutAMainCameraNothingIsTapped) {
  Ball("Earth", Ahead(10), {0, 0, 0});
  camera->gameObject()->tag = "Untagged";
  Play("at 2 tap-object Earth\n", 4);
  EXPECT_TRUE(probe->hits.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "input script 'objects.txt' line 1: no main camera (an enabled camera tagged MainCamera) to see 'Earth'");
}

}  // namespace
