#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/solar_system_info_container.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "solar/view_type.h"
#include "tests/catalogue/localized_strings.h"
#include "tests/catalogue/small_catalogue.h"
#include "universe/space_object_cutaway_view.h"
#include "views/model_value.h"

namespace {

using namespace engine;

// The cutaway tab with Earth's cut-open model and a scene that moves with scaled time.
struct CutawayTab : ::testing::Test {
  Runtime rt;
  LocalizedStrings strings;
  SmallCatalogue c;
  SpaceObjectCutawayView* tab = nullptr;
  GameObject *earthWhole = nullptr, *earthCut = nullptr, *labels = nullptr, *open = nullptr, *hide = nullptr;
  Camera* camera = nullptr;

  CutawayTab() {
    rt.log.set_echo(false);
    strings.Add("cut_earth_title", "Inside the Earth", "Земля в разрезе").Add("cut_earth_text", "Four layers");
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->set_position({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    earthWhole = GameObject::Create("Earth Surface");
    earthCut = GameObject::Create("Earth Cutaway");
    earthCut->transform()->set_position({0, 0, 0});
    earthCut->SetActive(false);
    labels = GameObject::Create("Earth Layers");
    labels->SetActive(false);
    open = GameObject::Create("Open");
    hide = GameObject::Create("Hide");
    GameObject* go = GameObject::Create("CutawayTab");
    tab = go->AddComponent<SpaceObjectCutawayView>();
    tab->titleText = GameObject::Create("Title")->AddComponent<Text>();
    tab->desciptionText = GameObject::Create("Description")->AddComponent<Text>();
    tab->cutawayBtnOpen = open;
    tab->cutawayBtnHide = hide;
    CutawayDataContainer earth;
    earth.data = c.earth;
    earth.titleKey = "cut_earth_title";
    earth.descriptionKey = "cut_earth_text";
    earth.offsetRotation = {0, 5, 0};
    earth.defaultModel = earthWhole;
    earth.cutawayModel = earthCut;
    earth.layerLabels = labels;
    tab->cutawayDataContainers = {earth};
    Time::set_timeScale(1);
  }
  ~CutawayTab() override { Time::set_timeScale(1); }

  static SolarSystemInfoContainer Record(const std::shared_ptr<AbstractSpaceObject>& o) {
    SolarSystemInfoContainer r;
    r.objectData = o;
    return r;
  }
  void Show(const std::shared_ptr<AbstractSpaceObject>& o) { tab->SetModel(ModelValue(Record(o))); }
  bool Cut() const { return earthCut->activeSelf() && !earthWhole->activeSelf() && labels->activeSelf(); }
  bool Whole() const { return !earthCut->activeSelf() && earthWhole->activeSelf() && !labels->activeSelf(); }
};

TEST_F(CutawayTab, OpeningStopsTheClockCutsTheModelFacingTheCameraAndClosingRestoresBoth) {
  Show(c.earth);
  EXPECT_TRUE(open->activeSelf() && hide->activeSelf()) << "an object with a cutaway shows both buttons";
  tab->ShowInfo();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(Cut());
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(hide->activeSelf());
  EXPECT_EQ(tab->titleText->text, "Inside the Earth");
  EXPECT_EQ(tab->desciptionText->text, "Four layers");
  // Forward points at the camera plus the offset: (0, 5, -10) seen from the origin.
  Vec3 f = earthCut->transform()->forward();
  EXPECT_NEAR(f.x, 0, 1e-4);
  EXPECT_NEAR(f.y, 5 / std::sqrt(125.f), 1e-4);
  EXPECT_NEAR(f.z, -10 / std::sqrt(125.f), 1e-4);
  float before = Time::time();
  rt.RunFrames(5, 1.0 / 60);
  EXPECT_EQ(Time::time(), before) << "scaled time stands still while the cutaway is shown";

  tab->HideInfo();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Whole());
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(hide->activeSelf());
}

TEST_F(CutawayTab, AnObjectWithoutCutawayHidesTheButtonsAndNeverTouchesTheClock) {
  Show(c.mercury);
  EXPECT_FALSE(open->activeSelf() || hide->activeSelf());
  Time::set_timeScale(0.5f);  // someone else's pause or speed
  tab->ShowInfo();
  tab->HideInfo();
  tab->ResetInfoView();
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(open->activeSelf() || hide->activeSelf());
  EXPECT_TRUE(Whole());
}

// Choosing another object (with a record, without one, or nothing) while Earth is cut open puts Earth
// back together and restarts the clock before the new object is taken.
TEST_F(CutawayTab, ANewSelectionClosesTheShownCutawayFirst) {
  const std::vector<std::pair<const char*, ModelValue>> next = {
      {"another record", ModelValue(Record(c.mercury))},
      {"no record", ModelValue(nullptr)},
      {"the same object again", ModelValue(Record(c.earth))}};
  for (const auto& [what, value] : next) {
    SCOPED_TRACE(what);
    Show(c.earth);
    tab->ShowInfo();
    ASSERT_TRUE(Cut());
    tab->SetModel(value);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Whole());
    EXPECT_FALSE(tab->IsCutawayShown());
  }
}

TEST_F(CutawayTab, ThePanelsTabSelectionOpensAndHidesIt) {
  auto cutawayType = std::make_shared<ViewType>();
  cutawayType->id = "cutaway";
  auto textType = std::make_shared<ViewType>();
  textType->id = "information";
  tab->panelViewType = cutawayType;
  Show(c.earth);
  tab->ShowInformation(cutawayType);
  EXPECT_EQ(Time::timeScale(), 0);
  tab->ShowInformation(textType);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(Whole());
}

TEST_F(CutawayTab, LeavingTheSceneWithTheCutawayShownRestartsTheClock) {
  Show(c.earth);
  tab->ShowInfo();
  Destroy(tab->gameObject());
  rt.RunFrames(1, 1.0 / 60);
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
