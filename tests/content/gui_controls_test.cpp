#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/gui/gui.h"

namespace content_test {
namespace {

using namespace engine;

// Runs `draw` in its OnGUI.
class GuiProbe : public Component {
 public:
  std::function<void()> draw;
  void OnGUI() override {
    if (draw) draw();
  }
};

struct GuiTest : ::testing::Test {
  Runtime rt;
  GuiTest() {
    rt.log.set_echo(false);
    rt.app.screenWidth = 800;
    rt.app.screenHeight = 600;
  }
  GuiProbe* Probe(std::function<void()> draw) {
    auto* p = GameObject::Create("probe")->AddComponent<GuiProbe>();
    p->draw = std::move(draw);
    return p;
  }
  // Mouse input in GUI coordinates (top-left origin); each call is one frame.
  void Press(Vec2 gui) { Frame([&] { rt.input.FeedMouseButton(0, true, Flip(gui)); }); }
  void Release(Vec2 gui) { Frame([&] { rt.input.FeedMouseButton(0, false, Flip(gui)); }); }
  void MoveTo(Vec2 gui) { Frame([&] { rt.input.FeedMouseMove(Flip(gui)); }); }
  void Click(Vec2 gui) {
    Press(gui);
    Release(gui);
  }
  void Frame(const std::function<void()>& feed = {}) {
    if (feed) feed();
    rt.Step(1.0 / 60);
  }
  Vec2 Flip(Vec2 gui) const { return {gui.x, float(rt.app.screenHeight) - gui.y}; }
};

TEST_F(GuiTest, ButtonFiresOnReleaseOverTheButtonItPressed) {
  int clicks = 0;
  Probe([&] { clicks += GUI::Button({100, 100, 200, 50}, "Go"); });
  Frame();

  Click({150, 120});
  EXPECT_EQ(clicks, 1);
  Press({150, 120});
  Release({500, 500});
  EXPECT_EQ(clicks, 1) << "released elsewhere";
  Press({500, 500});
  Release({150, 120});
  EXPECT_EQ(clicks, 1) << "pressed elsewhere";
  Press({150, 120});
  MoveTo({500, 500});
  MoveTo({160, 130});
  Release({160, 130});
  EXPECT_EQ(clicks, 2) << "leaving and coming back before the release still counts";
}

TEST_F(GuiTest, LowerDepthIsDrawnAboveAndTakesThePointer) {
  int back = 0, front = 0;
  GUIStyle red = GUI::skin().button, blue = GUI::skin().button;
  red.normal.background = red.hover.background = red.active.background = {1, 0, 0, 1};
  blue.normal.background = blue.hover.background = blue.active.background = {0, 0, 1, 1};
  Probe([&] {
    GUI::set_depth(-5);
    front += GUI::Button({100, 100, 200, 100}, "front", blue);
  });
  Probe([&] {
    EXPECT_EQ(GUI::depth(), 0) << "each component's GUI pass starts at depth 0";
    GUI::set_depth(5);
    back += GUI::Button({150, 150, 200, 100}, "back", red);
  });
  Frame();
  Click({200, 175});  // where both overlap
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  Click({320, 220});  // only the back one
  EXPECT_EQ(back, 1);

  ImDrawData* dd = rt.GetService<GUIService>().drawData();
  ASSERT_TRUE(dd && dd->Valid);
  ASSERT_EQ(dd->CmdListsCount, 2);
  EXPECT_EQ(dd->DisplaySize.x, 800);
  EXPECT_EQ(dd->CmdLists[0]->VtxBuffer[0].col, IM_COL32(255, 0, 0, 255)) << "the higher depth lies beneath";
  EXPECT_EQ(dd->CmdLists[1]->VtxBuffer[0].col, IM_COL32(0, 0, 255, 255));
}

TEST_F(GuiTest, WindowDragsByItsTitleAndShieldsWhatLiesBehind) {
  Rect win{100, 100, 300, 200};
  int behind = 0, inside = 0;
  Probe([&] {
    behind += GUI::Button({150, 150, 100, 40}, "behind");
    win = GUI::Window(7, win, [&](int id) {
      EXPECT_EQ(id, 7);
      inside += GUI::Button({10, 150, 100, 40}, "inside");
      GUI::DragWindow({0, 0, 10000, 20});
    }, "Log");
  });
  Frame();
  Click({160, 160});
  EXPECT_EQ(behind, 0) << "the window lies above the button";
  Click({120, 270});
  EXPECT_EQ(inside, 1) << "controls inside use window coordinates";

  Press({200, 110});
  MoveTo({260, 150});
  Release({260, 150});
  EXPECT_EQ(win, (Rect{160, 140, 300, 200}));
  Click({180, 310});
  EXPECT_EQ(inside, 2) << "the contents moved with the window";
}

TEST_F(GuiTest, ScrollViewScrollsByWheelAndDragWithinItsContent) {
  Vec2 scroll{0, 0};
  int hits = 0;
  Probe([&] {
    scroll = GUI::BeginScrollView({0, 0, 200, 100}, scroll, {0, 0, 180, 400});
    hits += GUI::Button({0, 260, 180, 40}, "row");
    GUI::EndScrollView();
  });
  Frame();
  Frame([&] {
    rt.input.FeedMouseMove(Flip({50, 50}));
    rt.input.FeedWheel(-100);
  });
  EXPECT_EQ(scroll, (Vec2{0, 300})) << "clamped to the content's end";

  Press({50, 20});  // on the content, not on a control: drags it
  MoveTo({50, 80});
  Release({50, 80});
  EXPECT_EQ(scroll, (Vec2{0, 240}));
  Click({50, 260 - 240 + 20});
  EXPECT_EQ(hits, 1) << "a control inside is hit where it is shown";
}

TEST_F(GuiTest, ToggleFlipsAndTextFieldEditsWhileFocused) {
  bool on = false;
  std::string text = "ab";
  Probe([&] {
    on = GUI::Toggle({10, 10, 200, 30}, on, "Sound");
    text = GUI::TextField({10, 100, 200, 30}, text, 5);
  });
  Frame();
  Click({20, 20});
  EXPECT_TRUE(on);
  Click({20, 20});
  EXPECT_FALSE(on);

  Frame([&] { rt.input.FeedText("x"); });
  EXPECT_EQ(text, "ab") << "without the keyboard nothing is typed";
  Click({50, 110});
  Frame([&] { rt.input.FeedText("c\xD0\x96xyz"); });
  EXPECT_EQ(text, "abc\xD0\x96x") << "at most five characters";
  Frame([&] { rt.input.FeedKey("backspace", true); });
  EXPECT_EQ(text, "abc\xD0\x96");
  Frame([&] { rt.input.FeedKey("backspace", false); });
  Frame([&] { rt.input.FeedKey("backspace", true); });
  EXPECT_EQ(text, "abc") << "a whole character goes";
  Click({500, 500});
  Frame([&] { rt.input.FeedText("q"); });
  EXPECT_EQ(text, "abc") << "a click elsewhere takes the keyboard away";
}

TEST_F(GuiTest, HeadlessContextHasABuiltFontAtlasAndTextWhereAsked) {
  GUIStyle style = GUI::skin().label;
  Probe([&] { GUI::Label({0, 0, 800, 600}, "Hello\nWorld", style); });
  Frame();
  EXPECT_TRUE(rt.GetService<GUIService>().fonts()->IsBuilt());
  Vec2 small = GUI::CalcSize("Hello", style);
  style.fontSize = 40;
  Vec2 big = GUI::CalcSize("Hello", style);
  EXPECT_GT(big.x, small.x * 1.5f);
  EXPECT_FLOAT_EQ(GUI::CalcSize("a\nb", style).y - GUI::CalcSize("a", style).y, 40) << "one line of the font size";

  style.alignment = TextAnchor::LowerRight;
  Frame();
  ImDrawData* dd = rt.GetService<GUIService>().drawData();
  ASSERT_EQ(dd->CmdListsCount, 1);
  float maxX = 0, maxY = 0;
  for (auto& v : dd->CmdLists[0]->VtxBuffer) {
    maxX = std::max(maxX, v.pos.x);
    maxY = std::max(maxY, v.pos.y);
  }
  EXPECT_GT(maxX, 700);
  EXPECT_GT(maxY, 540) << "lower-right text ends near the corner";
}

}  // namespace
}  // namespace content_test
