// The immediate-mode GUI is drawn over the frame, at its top-left based coordinates.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/gui/gui.h"
#include "frame_fixture.h"

using namespace engine;
using orrery_test::FrameTest;
using orrery_test::Picture;

namespace {

struct Menu : Component {
  void OnGUI() override {
    GUI::Box({10, 10, 120, 60}, "Menu");
    GUI::Label({10, 150, 200, 40}, "Log: Привет");
  }
};

struct GuiRenderTest : FrameTest {};

TEST_F(GuiRenderTest, BoxesAndLabelsAppearWhereTheGuiPlacedThem) {
  GameObject::Create("Menu")->AddComponent<Menu>();
  rt.Step(1.0 / 60);
  rt.Step(1.0 / 60);
  Save("gui.png");
  Picture pic = Grab();
  const uint8_t black[3] = {0, 0, 0};
  // GUI rectangles count from the top-left corner, as picture rows do.
  EXPECT_GT(pic.CountUnlike(10, 10, 130, 70, black, 10), 120 * 60 / 2) << "the box is filled";
  EXPECT_EQ(pic.CountUnlike(140, 0, 320, 140, black, 10), 0) << "nothing right of the box";
  EXPECT_GT(pic.CountUnlike(10, 150, 210, 190, black, 60), 100) << "the label's text";
}

}  // namespace
