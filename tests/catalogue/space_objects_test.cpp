#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/camera_follow_data_container.h"
#include "catalogue/cutaway_data_container.h"
#include "catalogue/record_lookup.h"
#include "catalogue/solar_system_info_container.h"
#include "catalogue/space_obj_localize_container.h"
#include "catalogue/universe_data_container.h"
#include "small_catalogue.h"

namespace {

class DwarfPlanet : public PlanetSpaceObject {};

std::vector<std::string> Ids(const SpaceObjectList& list) {
  std::vector<std::string> ids;
  for (auto& o : list) ids.push_back(o->GetId());
  return ids;
}

TEST(SpaceObjects, WalkUpOneLevelAtATimeAndDownThroughTheChildrenArray) {
  SmallCatalogue c;
  EXPECT_EQ(c.moon->GetRootSpaceObject(), c.earth);
  EXPECT_EQ(c.earth->GetRootSpaceObject(), c.sun);
  EXPECT_EQ(c.sun->GetRootSpaceObject(), c.system);
  EXPECT_EQ(c.system->GetRootSpaceObject(), c.lyra);
  EXPECT_EQ(c.lyra->GetRootSpaceObject(), nullptr);  // the top: above it is the universe

  EXPECT_EQ(Ids(c.sun->GetChildrens()), (std::vector<std::string>{"mercury", "earth"}));
  EXPECT_EQ(c.sun->GetChildrenCount(), 2);
  // The array itself, not a copy: what the asset holds is what callers read.
  EXPECT_EQ(&c.sun->GetChildrens(), &c.sun->GetChildrens());
  c.sun->childrensObjs.Add(MakeObject<PlanetSpaceObject>("venus"));
  EXPECT_EQ(c.sun->GetChildrenCount(), 3);
  EXPECT_EQ(c.sun->GetChildrens().back()->GetId(), "venus");
}

TEST(SpaceObjects, ObjectsWithoutLinksReadAsTopLevelAndChildless) {
  SmallCatalogue c;
  EXPECT_EQ(c.mercury->GetChildrenCount(), 0);
  EXPECT_TRUE(c.mercury->GetChildrens().empty());
  auto lonely = MakeObject<StarsSystemSpaceObject>("alone");
  EXPECT_EQ(lonely->GetRootSpaceObject(), nullptr);
  EXPECT_EQ(lonely->GetChildrenCount(), 0);
  EXPECT_EQ(lonely->GetIcon(), nullptr);
}

TEST(SpaceObjects, ASatellitesChildrenAreStarSystemsAndLinksAreNotCrossChecked) {
  SmallCatalogue c;
  auto other = MakeObject<StarsSystemSpaceObject>("pocket_system");
  c.moon->childrensObjs.Add(other);  // no parent link back: each direction is authored on its own
  ASSERT_EQ(c.moon->GetChildrenCount(), 1);
  EXPECT_EQ(c.moon->GetChildrens()[0], other);
  EXPECT_EQ(other->GetRootSpaceObject(), nullptr);
}

TEST(RecordLookup, TheFirstRecordWithExactlyTheSameIdWins) {
  SmallCatalogue c;
  auto earthTwin = MakeObject<PlanetSpaceObject>("earth");  // another asset with the same id
  auto upper = MakeObject<PlanetSpaceObject>("Earth");
  std::vector<SolarSystemInfoContainer> records(4);
  records[0].objectData = upper;
  records[1].objectData = nullptr;  // names no object: matches nothing, not even an empty id
  records[2].objectData = earthTwin;
  records[3].objectData = c.earth;

  EXPECT_EQ(FindRecord(records, c.earth.get()), &records[2]);
  EXPECT_EQ(FindRecordById(records, "Earth"), &records[0]);
  EXPECT_EQ(FindRecord(records, c.mercury.get()), nullptr);
  EXPECT_EQ(FindRecord(records, nullptr), nullptr);
  EXPECT_EQ(FindRecordById(records, ""), nullptr);
  EXPECT_EQ(records[1].GetId(), "");
  EXPECT_EQ(records[1].GetMoreInfoKey(), "");
}

TEST(RecordLookup, EveryRecordKindIsFoundThroughItsOwnObjectField) {
  SmallCatalogue c;
  std::vector<CutawayDataContainer> cutaways(2);
  cutaways[0].data = c.mercury;
  cutaways[1].data = c.earth;
  std::vector<CameraFollowDataContainer> targets(1);
  targets[0].rootData = c.earth;
  std::vector<UniverseDataContainer> elements(1);
  elements[0].rootObj = c.system;

  EXPECT_EQ(FindRecord(cutaways, c.earth.get()), &cutaways[1]);
  EXPECT_EQ(FindRecord(targets, c.earth.get()), &targets[0]);
  EXPECT_EQ(FindRecord(elements, c.system.get()), &elements[0]);
  EXPECT_EQ(FindRecord(elements, c.sun.get()), nullptr);
  EXPECT_EQ(targets[0].GetTransform(), nullptr);  // no body in the scene: no transform, no crash
}

TEST(RecordLookup, CaptionKeysMatchTheExactClassOnly) {
  SmallCatalogue c;
  std::vector<SpaceObjLocalizeContainer> captions = {
      {nullptr, "caption_nothing"},
      {c.earth, "caption_planets"},
      {c.mercury, "caption_second_planet_record"},
      {c.system, "caption_systems"},
  };
  EXPECT_EQ(FindLocalizeKey(captions, c.mercury.get()), "caption_planets");  // any planet: only the class counts
  EXPECT_EQ(FindLocalizeKey(captions, c.lyra->childrensObjs[0].get()), "caption_systems");
  EXPECT_EQ(FindLocalizeKey(captions, c.moon.get()), "");  // a planet example does not match a satellite
  EXPECT_EQ(FindLocalizeKey(captions, c.sun.get()), "");
  EXPECT_EQ(FindLocalizeKey(captions, nullptr), "");

  auto ceres = MakeObject<DwarfPlanet>("ceres");  // a subclass of the planet example's class
  EXPECT_EQ(FindLocalizeKey(captions, ceres.get()), "");
  captions.push_back({ceres, "caption_dwarfs"});
  EXPECT_EQ(FindLocalizeKey(captions, MakeObject<DwarfPlanet>("eris").get()), "caption_dwarfs");
}

}  // namespace
