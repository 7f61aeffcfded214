#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                      << b.y << "," << b.z;
}

struct TransformTest : ::testing::Test {
  Runtime rt;
  Transform* Make(const char* name) { return GameObject::Create(name)->transform(); }
};

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValues) {
  Transform* parent = Make("parent");
  parent->localPosition = {10, 0, 0};
  parent->set_localEulerAngles({0, 90, 0});
  parent->localScale = {2, 2, 2};
  Transform* a = Make("a");
  a->localPosition = {1, 2, 3};
  Transform* b = Make("b");
  b->localPosition = {1, 2, 3};

  a->SetParent(parent, true);
  ExpectNear(a->position(), {1, 2, 3});
  b->SetParent(parent, false);
  ExpectNear(b->localPosition, {1, 2, 3});
  // Yaw 90 turns local +z to world +x; scale 2 doubles distances.
  ExpectNear(b->position(), Vec3(10, 0, 0) + Vec3(3 * 2, 2 * 2, -1 * 2));
  EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(TransformTest, EulerAnglesRoundTripAndAxesFollowTheConvention) {
  for (Vec3 e : {Vec3(10, 20, 30), Vec3(80, 190, 5), Vec3(0, 270, 0), Vec3(350, 0, 45)}) {
    Quat q = QuatFromEuler(e);
    Quat back = QuatFromEuler(EulerFromQuat(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
  }
  Transform* t = Make("t");
  t->set_eulerAngles({0, 90, 0});
  ExpectNear(t->forward(), {1, 0, 0});
  t->set_eulerAngles({90, 0, 0});
  ExpectNear(t->forward(), {0, -1, 0});  // positive pitch looks down
}

TEST_F(TransformTest, MotionHelpers) {
  Transform* t = Make("t");
  t->localPosition = {5, 0, 0};
  t->RotateAround({0, 0, 0}, kUp, 90);
  ExpectNear(t->position(), {0, 0, -5});
  t->LookAt(Vec3(0, 0, 0));
  ExpectNear(t->forward(), {0, 0, 1});
  t->Translate({0, 0, 2});  // along its own forward
  ExpectNear(t->position(), {0, 0, -3});
  t->Rotate({0, 180, 0});
  ExpectNear(t->TransformDirection(kForward), {0, 0, -1});
}

TEST_F(TransformTest, SiblingOrderAndBringToFront) {
  Transform* root = Make("root");
  Transform* kids[3] = {Make("0"), Make("1"), Make("2")};
  for (Transform* k : kids) k->SetParent(root, false);
  kids[0]->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2), kids[0]);
  EXPECT_EQ(kids[1]->GetSiblingIndex(), 0);
  kids[0]->SetSiblingIndex(1);
  EXPECT_EQ(root->GetChild(1), kids[0]);
  EXPECT_EQ(root->Find("2"), kids[2]);
}

TEST_F(TransformTest, CameraRayThroughScreenCentreLooksForward) {
  rt.app.screenWidth = 800;
  rt.app.screenHeight = 600;
  GameObject* go = GameObject::Create("cam");
  go->tag = "MainCamera";
  auto* cam = go->AddComponent<Camera>();
  go->transform()->localPosition = {0, 0, -10};
  EXPECT_EQ(Camera::main(), cam);
  Ray r = cam->ScreenPointToRay({400, 300});
  ExpectNear(r.direction, {0, 0, 1});
  Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
  ExpectNear(s, {400, 300, 10}, 1e-3f);
  Vec3 right = cam->WorldToScreenPoint({1, 0, 0});
  EXPECT_GT(right.x, 400) << "+x is to the right on screen";
  ExpectNear(cam->ScreenToWorldPoint({400, 300, 10}), {0, 0, 0}, 1e-3f);
}

}  // namespace
