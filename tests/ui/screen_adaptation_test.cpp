#include <gtest/gtest.h>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "ui/aspect_ratio_helper.h"
#include "ui/aspect_ratio_variations.h"
#include "ui/custom_device_type.h"
#include "ui/iphone_x_reposition.h"
#include "window_fixture.h"

namespace ui_parts_test {
namespace {

using ScreenAdaptationTest = WindowFixture;

// The default entries, one panel each; returns the name of the only active panel.
std::string ChosenPanel(Runtime& rt, std::vector<Aspects> aspects, int w, int h) {
  rt.app.screenWidth = w;
  rt.app.screenHeight = h;
  GameObject* go = GameObject::Create("Variants");
  go->SetActive(false);
  auto* v = go->AddComponent<AspectRatioVariations>();
  v->Configs.clear();
  for (size_t i = 0; i < aspects.size(); ++i) {
    AspectRatioConfig c;
    c.aspectEnum = aspects[i];
    c.panel = GameObject::Create(std::string(AspectsName(aspects[i])) + "#" + std::to_string(i));
    c.panel->transform()->SetParent(go->transform());
    v->Configs.push_back(c);
  }
  go->SetActive(true);
  rt.Step(0.1);
  std::string chosen;
  for (auto& c : v->Configs)
    if (c.panel->activeSelf()) chosen += (chosen.empty() ? "" : ",") + c.panel->name();
  Destroy(go);
  rt.Step(0.1);
  return chosen;
}

TEST_F(ScreenAdaptationTest, TheClosestDesignedRatioWins) {
  const std::vector<Aspects> defaults = {Aspects::PortraitIPhone, Aspects::PortraitIpad, Aspects::PortraitIphoneX};
  struct Case {
    int w, h;
    const char* chosen;
  };
  const Case cases[] = {
      {1080, 1920, "PortraitIPhone#0"},
      {1536, 2048, "PortraitIpad#1"},
      {1125, 2436, "PortraitIphoneX#2"},
      {2048, 1536, "PortraitIpad#1"},  // landscape screens still pick the nearest of portrait layouts
  };
  for (const Case& c : cases) EXPECT_EQ(ChosenPanel(*rt, defaults, c.w, c.h), c.chosen) << c.w << "x" << c.h;
  EXPECT_EQ(ChosenPanel(*rt, {Aspects::LandscapeIpad, Aspects::LandscapeIpad}, 1920, 1080), "LandscapeIpad#0") << "a tie goes to the first";
}

TEST_F(ScreenAdaptationTest, EntriesSharingThePanelStayActiveAndEmptyEntriesAreReported) {
  rt->app.screenWidth = 1080;
  rt->app.screenHeight = 1920;
  GameObject* go = GameObject::Create("Variants");
  go->SetActive(false);
  auto* v = go->AddComponent<AspectRatioVariations>();
  GameObject* shared = GameObject::Create("Shared");
  GameObject* tablet = GameObject::Create("Tablet");
  v->Configs[0].panel = shared;
  v->Configs[1].panel = tablet;
  v->Configs[2].panel = shared;
  go->SetActive(true);
  rt->Step(0.1);
  EXPECT_TRUE(shared->activeSelf());
  EXPECT_FALSE(tablet->activeSelf());

  v->Configs[1].panel.reset();
  v->Configs[1].aspectEnum = Aspects::Custom;
  v->Configs[1].aspectRatio = 0.6f;
  v->OnValidate();
  EXPECT_EQ(errors, (std::vector<std::string>{"Custom  index 1 empty panel"}));
  EXPECT_FLOAT_EQ(v->Configs[1].aspectRatio, 0.6f) << "a custom ratio is kept";
}

TEST_F(ScreenAdaptationTest, HelperFollowsThePictureAndIgnoresAnImageWithoutOne) {
  GameObject* go = UiObject("Photo", nullptr);
  go->SetActive(false);
  auto* fitter = go->AddComponent<AspectRatioFitter>();
  fitter->aspectRatio = 1.25f;
  auto* img = go->AddComponent<Image>();
  go->AddComponent<AspectRatioHelper>();
  go->SetActive(true);
  EXPECT_FLOAT_EQ(fitter->aspectRatio, 1.25f);
  img->sprite = Sprite::Create("Photos/saturn", 800, 400);
  go->GetComponent<AspectRatioHelper>()->Do();
  EXPECT_FLOAT_EQ(fitter->aspectRatio, 2);
}

TEST_F(ScreenAdaptationTest, NotchedPhoneRepositionOnlyOnIosTallScreens) {
  struct Case {
    RuntimePlatform platform;
    int w, h;
    bool iphoneX, ipad;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, 1125, 2436, false, false},
      {RuntimePlatform::LinuxPlayer, 1125, 2436, false, false},
      {RuntimePlatform::IPhonePlayer, 1125, 2436, true, false},
      {RuntimePlatform::IPhonePlayer, 1536, 2048, false, true},
      {RuntimePlatform::IPhonePlayer, 1080, 1920, false, false},
  };
  for (const Case& c : cases) {
    rt->app.platform = c.platform;
    rt->app.screenWidth = c.w;
    rt->app.screenHeight = c.h;
    EXPECT_EQ(CustomDeviceType::GetIphoneX(), c.iphoneX) << PlatformName(c.platform) << " " << c.w << "x" << c.h;
    EXPECT_EQ(CustomDeviceType::GetIpad(), c.ipad) << PlatformName(c.platform) << " " << c.w << "x" << c.h;

    GameObject* go = UiObject("Header", nullptr);
    go->SetActive(false);
    auto* r = go->AddComponent<IphoneXReposition>();
    r->isAnchorePositionChange = true;
    r->newAnchorePosition = {0, -90, 0};
    r->isAnchorsChange = true;
    r->anchoreMin = {0, 1};
    r->anchoreMax = {1, 1};
    go->SetActive(true);
    auto* rect = AsRect(go);
    EXPECT_EQ(rect->anchoredPosition, c.iphoneX ? Vec2(0, -90) : Vec2(0, 0));
    EXPECT_EQ(rect->anchorMin, c.iphoneX ? Vec2(0, 1) : Vec2(0.5f, 0.5f));
  }
}

}  // namespace
}  // namespace ui_parts_test
