#include <gtest/gtest.h>

#include "engine/content/instantiate.h"
#include "engine/content/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_engine_types.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

constexpr Vec2 kCentre{640, 360};

using ControlsTest = UiFixture;

TEST_F(ControlsTest, TogglesOfAGroupAreExclusiveAndTheLastOneStaysOn) {
  auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
  std::vector<std::string> changes;
  Toggle* toggles[2];
  for (int i = 0; i < 2; ++i) {
    RectTransform* r = Block("T" + std::to_string(i), Root(), {i * 300.0f - 150, 0}, {100, 100});
    r->gameObject()->SetActive(false);
    toggles[i] = r->gameObject()->AddComponent<Toggle>();
    toggles[i]->isOn = i == 0;
    toggles[i]->group = group;
    toggles[i]->graphic = Block("Check", r, {0, 0}, {20, 20})->GetComponent<Image>();
    toggles[i]->onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); }, &changes);
    r->gameObject()->SetActive(true);
  }
  Click(kCentre + Vec2(150, 0));
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_FLOAT_EQ(toggles[0]->graphic->effectiveAlpha, 0) << "the check mark hides";
  Click(kCentre + Vec2(150, 0));
  EXPECT_TRUE(toggles[1]->isOn) << "a group that may not be switched off keeps its last toggle on";
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ControlsTest, SliderTakesTheValueUnderThePointerWithinItsRange) {
  RectTransform* r = Block("Volume", Root(), {0, 0}, {400, 40});
  RectTransform* area = Rect("Fill Area", r, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  RectTransform* fill = Rect("Fill", area, {0, 0}, {0, 1}, {0, 0}, {0, 0});
  auto* slider = r->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); }, this);

  Click(kCentre + Vec2(100, 0));  // three quarters along
  EXPECT_NEAR(slider->value, 0.75f, 1e-4f);
  EXPECT_NEAR(fill->WorldRect().width, 300, 0.01f);

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Drag(kCentre, kCentre + Vec2(300, 0));
  EXPECT_FLOAT_EQ(slider->value, 10) << "clamped at the end";
  slider->SetValue(10);
  slider->SetValueWithoutNotify(3);
  EXPECT_FLOAT_EQ(slider->value, 3);
  EXPECT_EQ(values.back(), 10) << "no notification for an unchanged value or a silent set";
}

TEST_F(ControlsTest, ChoiceListOpensChoosesRenamesAndClosesOnAClickOutside) {
  RectTransform* r = Block("Quality", Root(), {0, 0}, {300, 50});
  RectTransform* label = Rect("Label", r, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* dropdown = r->gameObject()->AddComponent<Dropdown>();
  dropdown->captionText = label->gameObject()->AddComponent<Text>();
  dropdown->AddOptions({"Low", "Medium", "High"});
  int notified = -1;
  dropdown->onValueChanged.Add([&](int v) { notified = v; }, this);
  Frame();
  EXPECT_EQ(dropdown->captionText->text, "Low");

  Click(kCentre);
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->items().size(), 3u);
  engine::Rect third = dropdown->items()[2]->GetComponent<Image>()->worldRect;
  EXPECT_LT(third.yMax(), 335.01f) << "the list opens below the control";
  Click(third.center());
  EXPECT_EQ(notified, 2);
  EXPECT_EQ(dropdown->captionText->text, "High");
  Frame();
  EXPECT_FALSE(dropdown->IsExpanded());

  dropdown->options[2].text = "Fantastic";
  dropdown->RefreshShownValue();
  EXPECT_EQ(dropdown->captionText->text, "Fantastic");

  Click(kCentre);
  ASSERT_TRUE(dropdown->IsExpanded());
  notified = -1;
  Click({50, 650});
  Frame();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(notified, -1);
}

// A component whose methods content binds to notifications.
class Counter : public Component {
 public:
  int count = 0;
  bool last = false;
  void Bump() { ++count; }
  void Add(int n) { count += n; }
  void Flag(bool on) { last = on; }
};

TEST_F(ControlsTest, BoundCallsRunByNameAndCopiesKeepOnlyTheBoundCalls) {
  TypeRegistry& types = Types();
  RegisterEngineUiTypes(types);
  types.Component<Counter>("Counter").Field("count", &Counter::count);
  BoundMethods::Current().Register<Counter>("Bump", &Counter::Bump);
  BoundMethods::Current().Register<Counter, int>("Add", &Counter::Add);
  BoundMethods::Current().Register<Counter, bool>("Flag", &Counter::Flag);

  RectTransform* r = Block("Play", Root(), {0, 0}, {100, 100});
  auto* counter = r->gameObject()->AddComponent<Counter>();
  auto* button = r->gameObject()->AddComponent<Button>();
  GameObject* hint = GameObject::Create("Hint");
  button->onClick.calls = {{counter, {}, "Bump", "", false},
                           {counter, {}, "Add", "3", false},
                           {{}, hint, "SetActive", "false", false},
                           {counter, {}, "Missing", "", false}};
  int codeHandler = 0;
  button->onClick.Add([&] { ++codeHandler; }, this);
  button->Press();
  EXPECT_EQ(counter->count, 4);
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(codeHandler, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no bindable method 'Missing'"), std::string::npos) << errors[0];

  // The copy's calls point to the copy's counter; the code handler stays with the original.
  GameObject* copy = Instantiate(r->gameObject(), Root());
  copy->GetComponent<Button>()->Press();
  EXPECT_EQ(copy->GetComponent<Counter>()->count, 4 + 4);
  EXPECT_EQ(counter->count, 4);
  EXPECT_EQ(codeHandler, 1);

  // A toggle passes its own value.
  auto* toggle = Block("Switch", Root(), {0, 0}, {10, 10})->gameObject()->AddComponent<Toggle>();
  toggle->isOn = false;
  toggle->onValueChanged.calls = {{counter, {}, "Flag", "", true}};
  toggle->SetIsOn(true);
  EXPECT_TRUE(counter->last);
}

}  // namespace
}  // namespace ui_test
