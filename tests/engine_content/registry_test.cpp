#include <gtest/gtest.h>

#include "content_fixture.h"

namespace content_test {
namespace {

using RegistryTest = ContentTest;

struct Unregistered {
  int n = 0;
};
struct Holder : Asset {
  Unregistered inner;
  std::optional<int> limit;
};

TEST_F(RegistryTest, OneRegistrationPerTypeAndInheritedFields) {
  TypeRegistry& types = Types();
  const TypeInfo* mover = types.Find("Mover");
  ASSERT_TRUE(mover);
  EXPECT_EQ(types.Find<Mover>(), mover);

  types.Component<Mover>("Mover2").Field("speed", &Mover::speed);
  types.Component<Label>("Mover");
  EXPECT_EQ(types.Find("Mover2"), nullptr);
  EXPECT_EQ(types.Find<Mover>(), mover) << "the first registration stays";
  EXPECT_EQ(errors.size(), 2u) << AllErrors();

  const TypeInfo* star = types.Find("StarData");
  EXPECT_TRUE(types.IsA(*star, typeid(BodyData)));
  EXPECT_FALSE(types.IsA(*types.Find("BodyData"), typeid(StarData)));
  EXPECT_TRUE(types.Find("Transform")) << "engine types come with every registry";
}

TEST_F(RegistryTest, UnregisteredStructAndOptionalValues) {
  Types().Asset<Holder>("Holder").Field("inner", &Holder::inner).Field("limit", &Holder::limit);
  TempData data;
  data.Write("resources/a.asset.json", R"({"type": "Holder", "fields": {"inner": {"n": 1}, "limit": 4}})");
  data.Write("resources/b.asset.json", R"({"type": "Holder", "fields": {"limit": null}})");
  rt.app.dataPath = data.path();
  auto a = Resources::Load<Holder>("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->limit, 4);
  EXPECT_TRUE(HasError("resources/a.asset.json: asset Holder, field 'inner': value type Unregistered is not registered"))
      << AllErrors();
  EXPECT_EQ(Resources::Load<Holder>("b")->limit, std::nullopt);
}

}  // namespace
}  // namespace content_test
