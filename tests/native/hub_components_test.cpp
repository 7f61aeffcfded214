#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/native/native_messages.h"
#include "engine/native/open_url.h"
#include "engine/ui/button.h"
#include "services/hub/alert_view.h"
#include "services/hub/button_internet_check.h"
#include "services/hub/kiv_events.h"
#include "services/hub/kiv_social_api.h"
#include "services/hub/policy.h"
#include "services/hub/privacy_button.h"
#include "tests/native/recording_class.h"
#include "tests/native/services_fixture.h"

namespace {

class AlertViewTest : public ServicesTest {
 protected:
  // The window hangs under the object that carries the component, so hiding it leaves the
  // AlertView itself active and able to receive requests. WindowNoConnection is assigned before
  // any frame runs.
  AlertViewTest() {
    auto* go = engine::GameObject::Create("Alert");
    window = engine::GameObject::Create("Window");
    window->transform()->SetParent(go->transform());
    window->SetActive(false);
    go->AddComponent<AlertView>()->WindowNoConnection = window;
  }
  // Steps 0.1 s frames. Adding 0.5 rounds to the nearest count, so 1.5 gives int(15.5) = 15 frames
  // and a product just below a whole number loses none.
  void Seconds(double s) { rt.RunFrames(int(s * 10 + 0.5), 0.1); }
  engine::GameObject* window;
};

TEST_F(AlertViewTest, TheNoticeStaysTimeCloseRealSecondsAfterTheLastRequest) {
  engine::Time::set_timeScale(0);  // real time, not game time
  AlertView::callAlertView();
  EXPECT_TRUE(window->activeSelf());
  Seconds(1.5);
  Notification::ShowNotification.Raise(NotificationType::NoInternet);
  // Now 3.0 s after the first request but 1.5 s after the second. The next step reaches 2.2 s
  // after the second, so the notice must close between those two points.
  Seconds(1.5);
  EXPECT_TRUE(window->activeSelf()) << "the second request restarted the time";
  Seconds(0.7);
  EXPECT_FALSE(window->activeSelf());

  Notification::ShowNotification.Raise(NotificationType::Load);
  EXPECT_FALSE(window->activeSelf()) << "another kind of notice";
  AlertView::callAlertView();
  Notification::HideNotification.Raise(NotificationType::NoInternet);
  EXPECT_FALSE(window->activeSelf());
}

TEST_F(AlertViewTest, ASecondAlertViewRemovesItself) {
  // A Ref turns false once its object is destroyed, which lets the test ask about the object after
  // it has gone.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Alert2");
  second->AddComponent<AlertView>();
  Seconds(0.1);
  EXPECT_FALSE(second);
  AlertView::callAlertView();
  EXPECT_TRUE(window->activeSelf());
}

TEST_F(ServicesTest, ButtonInternetCheckAsksForTheNoticeOnlyWithoutNetwork) {
  auto* go = engine::GameObject::Create("Check");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<ButtonInternetCheck>();
  int shown = 0;
  Notification::ShowNotification.Add([&](NotificationType t) { shown += t == NotificationType::NoInternet; }, this);
  for (auto reach : {engine::NetworkReachability::ReachableViaLocalAreaNetwork,
                     engine::NetworkReachability::ReachableViaCarrierDataNetwork, engine::NetworkReachability::NotReachable}) {
    // Three presses, of which only the NotReachable one may add to the count; both kinds of
    // connection leave it unchanged.
    rt.app.internetReachability = reach;
    button->Press();
  }
  EXPECT_EQ(shown, 1);
}

class PrivacyButtonTest : public ServicesTest {
 protected:
  PrivacyButtonTest() {
    // Replaces the real browser launch: the address is stored and success is reported, so nothing
    // opens on the test machine.
    rt.GetService<engine::SystemBrowser>().launcher = [this](const std::string& u) {
      opened.push_back(u);
      return true;
    };
  }
  engine::Button* MakeButton() {
    auto* go = engine::GameObject::Create("Privacy");
    auto* b = go->AddComponent<engine::Button>();
    go->AddComponent<PrivacyButton>();
    Frames(1);
    return b;
  }
  RecordingClass plugin = EventsPluginStandIn();
  std::vector<std::string> opened;
};

TEST_F(PrivacyButtonTest, HiddenUntilThePolicyIsReadyThenOpensTheAddress) {
  plugin.Install();  // no address yet
  auto* button = MakeButton();
  EXPECT_FALSE(button->gameObject()->activeSelf());

  // Installing the answer alone does not show the button; it looks again when Ready is raised.
  plugin.Method("getPrivacyUrl", std::string("https://example.org/privacy")).Install();
  Policy::Ready.Raise();
  ASSERT_TRUE(button->gameObject()->activeSelf());
  button->Press();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_EQ(Policy::Ready.Count(), 0u) << "the readiness handler is gone once used";
}

TEST_F(PrivacyButtonTest, AnAddressThatIsNotAWebAddressIsNotOpened) {
  plugin.Method("getPrivacyUrl", std::string("file:///etc/passwd")).Install();
  auto* button = MakeButton();
  // A non-empty address is enough to show the button. The scheme is judged at the press, which
  // logs one error instead of opening.
  ASSERT_TRUE(button->gameObject()->activeSelf());
  button->Press();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(log.CountType(engine::LogType::Error), 1);
}

TEST_F(PrivacyButtonTest, ADestroyedHiddenButtonLeavesNoHandler) {
  plugin.Install();
  auto* button = MakeButton();
  EXPECT_EQ(Policy::Ready.Count(), 1u);
  engine::Destroy(button->gameObject());
  Frames(1);
  EXPECT_EQ(Policy::Ready.Count(), 0u);
}

TEST(SocialData, BirthdaysAreStoredAsYearMonthDay) {
  // An empty birthday marks rejected input. Slash dates are read month first, dotted ones day
  // first. Without a year "1/2" becomes "0000:01:02" and gives no age, whereas the dotted "20.02"
  // is refused. Empty pieces are skipped, as in "10//02/2000", and the day must exist in its
  // month.
  struct Case {
    bool vk;
    const char* text;
    const char* birthday;
    bool hasAge;
  } cases[] = {
      {false, "10/02/2000", "2000:10:02", true},
      {false, "1/2", "0000:01:02", false},
      {false, "02/29", "0000:02:29", false},
      {false, "02/30/2001", "", false},
      {false, "13/01/2000", "", false},
      {false, "10//02/2000", "2000:10:02", true},
      {false, "a/b/c", "", false},
      {false, "10/02/2000/1", "", false},
      {true, "20.02.1990", "1990:02:20", true},
      {true, "20.02", "", false},
      {true, "31.04.1990", "", false},
  };
  for (auto& c : cases) {
    // Fresh objects for each case, so a rejected date cannot pass or fail on a value left by the
    // case before.
    FB fb;
    VK vk;
    KivSocialAPI& api = c.vk ? static_cast<KivSocialAPI&>(vk) : fb;
    api.SetBirthday(c.text);
    EXPECT_EQ(api.birthday, c.birthday) << c.text;
    EXPECT_EQ(!api.age.empty(), c.hasAge) << c.text;
  }
  // Born on 2 October 2000: one day before the 2024 birthday the age is still 23, one day after it
  // is 24.
  EXPECT_EQ(AgeInYears(2000, 10, 2, 2024, 10, 1), 23);
  EXPECT_EQ(AgeInYears(2000, 10, 2, 2024, 10, 3), 24);
}

TEST_F(ServicesTest, TheHubDebugMenuNavigatesAndCallsThePlugin) {
  auto plugin = EventsPluginStandIn();
  plugin.Method("isAdDisabled", true).Install();
  auto* hub = engine::GameObject::Create("Host")->AddComponent<KivEvents>();
  hub->DebugMenu = true;
  Frames(1);
  PluginDebugMenu& menu = hub->debugMenu();
  EXPECT_EQ(menu.Title(), "Custom Code Debug Menu\nPlugin: Kiv Events\nCurrent Position: Main");
  EXPECT_EQ(menu.Labels(), (std::vector<std::string>{"Social API", "AD API"}));
  ASSERT_TRUE(menu.Press("AD API"));
  ASSERT_TRUE(menu.Press("Banner"));
  // Drops the calls made while the hub initialized, leaving just those of the two presses below.
  plugin.ClearCalls();
  menu.Press("Show\nBanner");
  menu.Press("Add\nListener ");
  EXPECT_EQ(plugin.calls(), (std::vector<std::string>{"setBannerVisible(true)", "addAdListener(KivEvents, banner)"}));
  menu.Press("Back");
  EXPECT_EQ(menu.current(), "AD API");
  menu.Press("Disable\nAds");
  EXPECT_EQ(log.Count("KivEvents: Ad is already disabled"), 1);
  EXPECT_FALSE(menu.Press("Nope"));

  menu.Press("Back");
  menu.Press("Social API");
  log.Clear();
  menu.Press("VK API");
  // The text is checked in two pieces around the age, whose number is left out of the comparison.
  EXPECT_EQ(log.CountContaining(R"(json social: {"age":)"), 1);
  EXPECT_EQ(log.CountContaining(R"("birthday":"1990:02:20", "gender":"female", "marital_status":"actively searching"})"), 1);

  hub->CloseDebugMenu();
  EXPECT_FALSE(hub->DebugMenu);
  EXPECT_EQ(menu.current(), "Main");
}

}  // namespace
