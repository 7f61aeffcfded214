#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/content/content_install.h"
#include "engine/content/resources.h"
#include "engine/core/scene_manager.h"

namespace content_test {
namespace {

using AssetsTest = ContentTest;

TEST_F(AssetsTest, LoadedOnceSharedAndFilledBeforeOnLoaded) {
  auto mars = Resources::Load<PlanetData>("Planets/Mars");
  ASSERT_TRUE(mars);
  EXPECT_EQ(mars->path, "Planets/Mars");
  EXPECT_EQ(mars->name(), "Mars");
  EXPECT_EQ(mars->nameKey, "mars_name");
  EXPECT_FLOAT_EQ(mars->radiusWhenLoaded, 3389.5f) << "OnLoaded runs after the fields are set";
  EXPECT_EQ(Resources::Load<PlanetData>("Planets//Mars/"), mars);
  EXPECT_EQ(Resources::Load<Asset>("Planets/Mars"), mars);
  EXPECT_EQ(Resources::Load<BodyData>("Planets/Mars"), nullptr) << "a request for another type gets nothing";

  // Scene fields name the same asset.
  ASSERT_TRUE(InstallContent(rt));
  rt.scenes.OpenNow("start");
  EXPECT_EQ(GameObject::Find("Ship")->GetComponent<Mover>()->data, mars);
  rt.scenes.OpenNow("solar");
  EXPECT_EQ(GameObject::Find("Sun")->GetComponent<Mover>()->data, mars);
  EXPECT_EQ(mars->loadedCalls, 1);
}

TEST_F(AssetsTest, PolymorphicAndMutuallyReferringAssets) {
  auto sun = Resources::Load<BodyData>("Bodies/Sun");
  ASSERT_TRUE(sun);
  auto star = std::dynamic_pointer_cast<StarData>(sun);
  ASSERT_TRUE(star) << "the file's type decides the class";
  EXPECT_FLOAT_EQ(star->temperature, 5772);
  EXPECT_EQ(star->id, "sun") << "fields of the registered base are read too";
  ASSERT_EQ(sun->children.size(), 1u);
  EXPECT_EQ(sun->children[0]->id, "earth");
  EXPECT_EQ(sun->children[0]->parent, sun) << "a cycle of references resolves to the same objects";
  EXPECT_EQ(Resources::Load<BodyData>("Bodies/Earth"), sun->children[0]);
  // The runtime's end frees the cycle (LeakSanitizer checks this in the sanitizer build).
}

TEST_F(AssetsTest, UnloadUnusedDropsWhatNothingHolds) {
  auto mars = Resources::Load<PlanetData>("Planets/Mars");
  std::weak_ptr<PlanetData> phobos = Resources::Load<PlanetData>("Moons/Phobos");
  EXPECT_FALSE(phobos.expired()) << "the cache holds an asset until unloading";
  auto op = UnloadUnusedAssets();
  rt.Step(1.0 / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(phobos.expired());
  EXPECT_EQ(Resources::Load<PlanetData>("Planets/Mars"), mars) << "a held asset stays the one loaded";
}

TEST_F(AssetsTest, LoadAllTakesSubfoldersInPathOrder) {
  auto moons = Resources::LoadAll<PlanetData>("Moons");
  ASSERT_EQ(moons.size(), 2u);
  EXPECT_EQ(moons[0]->path, "Moons/Far/Deimos");
  EXPECT_EQ(moons[1]->path, "Moons/Phobos");
  EXPECT_TRUE(Resources::LoadAll<BodyData>("Moons").empty());
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(AssetsTest, TextBytesAndFolderListing) {
  auto loc = Resources::LoadText("loc");
  ASSERT_TRUE(loc);
  EXPECT_NE(loc->find("<strings>"), std::string::npos);
  EXPECT_EQ(Resources::LoadText("CustomCode/KivEvents"), "hub\n");
  auto bytes = Resources::LoadBytes("CustomCode/KivEvents");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hub\n");
  EXPECT_EQ(Resources::List("CustomCode"), (std::vector<std::string>{"CustomQualitySetup", "KivEvents", "KivLoggerConsole"}));
  EXPECT_EQ(Resources::List("Planets"), std::vector<std::string>{"Mars"});
  EXPECT_TRUE(Resources::List("Nowhere").empty());
  EXPECT_FALSE(Resources::LoadText("user_loc")) << "an absent resource is no error";
  EXPECT_EQ(errors, std::vector<std::string>{});

  EXPECT_FALSE(Resources::LoadText("../build"));
  EXPECT_FALSE(Resources::LoadBytes("/etc/passwd"));
  EXPECT_TRUE(HasError("path '../build' is outside the resources folder")) << AllErrors();
}

}  // namespace
}  // namespace content_test
