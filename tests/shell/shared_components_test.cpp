// Singleton bases and the one-purpose components other parts build on.
#include "shell_fixture.h"

#include "engine/content/template_ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "shell/change_value_events.h"
#include "shell/create_object.h"
#include "shell/generic_singleton_class.h"
#include "shell/lifetime_destroyer.h"
#include "shell/missing_image_color.h"
#include "shell/osx_handler.h"
#include "shell/persistent_singleton.h"
#include "shell/text_resource_label.h"

namespace shell_test {
namespace {

class Jukebox : public PersistentSingleton<Jukebox> {};
class Hud : public GenericSingletonClass<Hud> {
 public:
  static void Forget() { instance.reset(); }
};

TEST_F(ShellTest, TheFirstPersistentSingletonWinsAndSurvivesSceneChanges) {
  Scene("a");
  Scene("b");
  rt.scenes.OpenNow("a");
  Jukebox* first = GameObject::Create("First")->AddComponent<Jukebox>();
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<Jukebox>();
  Ref<GameObject> secondRef(second);
  Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Jukebox::Instance(), first);

  rt.scenes.LoadScene("b");
  Frames(1);
  EXPECT_EQ(Jukebox::Instance(), first);
  EXPECT_EQ(first->gameObject()->scene(), rt.scenes.dontDestroyScene());
}

TEST_F(ShellTest, GenericSingletonIsFoundOrMadeOnce) {
  Hud::Forget();
  Hud* made = Hud::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "Hud");
  EXPECT_EQ(Hud::Instance(), made);
  int huds = 0;
  for (auto& go : rt.world.objects()) huds += go->name() == "Hud";
  EXPECT_EQ(huds, 1);

  // A later copy removes itself; one already in the scenes is found, not made.
  Ref<GameObject> copy(GameObject::Create("Copy"));
  copy->AddComponent<Hud>();
  Frames(1);
  EXPECT_FALSE(copy);
  Hud::Forget();
  EXPECT_EQ(Hud::Instance(), made);
}

TEST_F(ShellTest, CreateObjectCopiesItsTemplateOnceInTheRun) {
  GameObject* original = GameObject::Create("Greeting");
  original->SetActive(false);
  Ref<GameObject> originalRef(original);
  DontDestroyOnLoad(original);
  Scene("menu", [&](engine::Scene& s) {
    GameObject* host = GameObject::Create("Host", &s);
    host->SetActive(false);
    host->AddComponent<CreateObject>()->prefab = TemplateRef(originalRef.get());
    host->SetActive(true);
  });
  auto copies = [&] {
    int n = 0;
    for (auto& go : rt.world.objects()) n += go->name() == "Greeting(Clone)" && !go->destroyPending();
    return n;
  };
  for (int load = 0; load < 3; ++load) {
    rt.scenes.OpenNow("menu");
    Frames(1);
    EXPECT_EQ(copies(), load == 0 ? 1 : 0) << "load " << load;  // the first copy goes with its scene
  }
  EXPECT_FALSE(CreateObject::isFirstSceneOpening);
}

TEST_F(ShellTest, LifetimeDestroyerWithZeroLifeGoesOnItsSecondFrame) {
  Ref<GameObject> go(GameObject::Create("Spark"));
  go->AddComponent<LifetimeDestroyer>()->LifeTime = 0;
  Frames(1);
  EXPECT_TRUE(go);
  Frames(1);
  EXPECT_FALSE(go);
}

TEST_F(ShellTest, MissingImageColorPaintsOnlyImagesWithoutAPicture) {
  const Color blue{0, 0, 1, 1};
  auto make = [&](bool withPicture) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Icon");
    go->SetActive(false);
    auto* image = go->AddComponent<Image>();
    if (withPicture) image->sprite = std::make_shared<Sprite>();
    go->AddComponent<MissingImageColor>()->color = blue;
    go->SetActive(true);
    return image->color;
  };
  EXPECT_EQ(make(false), blue);
  EXPECT_EQ(make(true), Color::White());
}

TEST_F(ShellTest, OSXHandlerLivesOnlyOnceAndOnlyOnTheMacPlayer) {
  Ref<GameObject> elsewhere(GameObject::Create("Label"));
  elsewhere->AddComponent<OSXHandler>();
  Frames(1);
  EXPECT_FALSE(elsewhere);
  EXPECT_FALSE(OSXHandler::Instance);

  rt.app.platform = RuntimePlatform::OSXPlayer;
  GameObject* parent = GameObject::Create("Canvas");
  GameObject* first = GameObject::Create("Label");
  first->transform()->SetParent(parent->transform());
  first->AddComponent<OSXHandler>();
  Ref<GameObject> second(GameObject::Create("Label"));
  second->AddComponent<OSXHandler>();
  Frames(1);
  EXPECT_EQ(OSXHandler::Instance.get(), first->GetComponent<OSXHandler>());
  EXPECT_EQ(first->transform()->parent(), nullptr);
  EXPECT_EQ(first->scene(), rt.scenes.dontDestroyScene());
  EXPECT_EQ(parent->scene(), rt.scenes.activeScene());  // only the label is kept
  EXPECT_FALSE(second);
}

TEST(ValueChannelTest, SendingReachesTheListenersInSubscriptionOrder) {
  struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    void On(bool v) { heard->push_back(name + (v ? " on" : " off")); }
  };
  std::vector<std::string> heard;
  Listener orbit{&heard, "orbit"}, trail{&heard, "trail"};
  auto channel = std::make_shared<ChangeBoolValueEvent>();
  channel->SendEvent(true);  // nobody listens yet
  channel->Add(&orbit, &Listener::On);
  channel->AddHandler([&](bool v) { heard.push_back(v ? "lambda on" : "lambda off"); }, &heard);
  channel->Add(&trail, &Listener::On);
  channel->SendEvent(true);
  channel->Remove(&orbit, &Listener::On);
  channel->RemoveHandler(&heard);
  channel->SendEvent(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"orbit on", "lambda on", "trail on", "trail off"}));
}

TEST(TextResourceLabelTest, JoinedLinesKeepParagraphsAndListItems) {
  struct Case {
    const char* file;
    const char* shown;
  };
  for (const Case& c : {Case{"one\ntwo\n\nthree", "one two\n\nthree"},
                        Case{"Sources:\n- a\n- b\r\nmore of b", "Sources:\n- a\n- b more of b"},
                        Case{"", ""}})
    EXPECT_EQ(TextResourceLabel::JoinParagraphLines(c.file), c.shown) << c.file;
}

TEST_F(ShellTest, AMissingTextResourceIsReported) {
  GameObject* go = GameObject::CreateWith<RectTransform>("Credits");
  go->SetActive(false);
  auto* text = go->AddComponent<Text>();
  text->text = "kept";
  go->AddComponent<TextResourceLabel>()->resourcePath = "nowhere/credits";
  go->SetActive(true);
  EXPECT_EQ(text->text, "kept");
  EXPECT_EQ(errors, (std::vector<std::string>{"TextResourceLabel on 'Credits': text resource 'nowhere/credits' not found."}));
}

}  // namespace
}  // namespace shell_test
