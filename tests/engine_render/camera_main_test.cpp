// Camera::main() and allCameras() follow enabling, deactivation, destruction and retagging at once,
// although they read a remembered list of cameras.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Puts tagged cameras into a fresh runtime, changes them one at a time, and asks Camera::main()
// and allCameras() again after the change. Make() sets the tag before it adds the Camera
// component. Most checks come with no Step in between, so an answer that waits for the end of the
// frame shows up as the wrong pointer.
struct CameraMainTest : ::testing::Test {
  Runtime rt;
  Camera* Make(const char* name, const char* tag = "MainCamera") {
    GameObject* go = GameObject::Create(name);
    go->tag = tag;
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraMainTest, FollowsEveryChangeOfTheCameras) {
  Camera* first = Make("First");
  Camera* second = Make("Second");
  EXPECT_EQ(Camera::main(), first) << "the first in creation order";

  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  first->set_enabled(true);
  EXPECT_EQ(Camera::main(), first);

  first->gameObject()->tag = "Untagged";
  EXPECT_EQ(Camera::main(), second) << "tags are read afresh";
  first->gameObject()->tag = "MainCamera";

  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
  first->gameObject()->SetActive(true);

  Destroy(first->gameObject());
  EXPECT_EQ(Camera::main(), second) << "gone as soon as it is destroyed, before the frame ends";
  rt.Step(1.0 / 60);
  EXPECT_EQ(Camera::main(), second);
  // Destroying only the component tests a path that watching game objects alone would miss.
  Destroy(second);  // the component alone
  rt.Step(1.0 / 60);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());

  Camera* late = Make("Late");
  EXPECT_EQ(Camera::main(), late) << "a camera made after the list was read";
}

TEST_F(CameraMainTest, AllCamerasAreOrderedByDepth) {
  Camera* a = Make("A", "Untagged");
  Camera* b = Make("B", "Untagged");
  a->depth = 2;
  b->depth = -1;
  // The expected order is the reverse of creation order, so sorting by depth is the only way to
  // pass.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
