#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/solar_system_info_container.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "small_catalogue.h"
#include "views/view.h"

namespace {

// Records every call, to show what a dispatcher's offer does to a view.
class ObjectView : public View<AbstractSpaceObject> {
 public:
  using View::SetModel;
  void SetModel(const std::shared_ptr<AbstractSpaceObject>& m) override {
    calls.push_back("set " + m->GetId());
    View::SetModel(m);
  }
  void UnsetModel(const std::shared_ptr<AbstractSpaceObject>& m) override {
    calls.push_back("unset " + m->GetId());
    View::UnsetModel(m);
  }
  std::vector<std::string> calls;
};

class PlanetOnlyView : public View<PlanetSpaceObject> {};

class RecordView : public View<SolarSystemInfoContainer> {
 public:
  using View::SetModel;
  void UnsetModel(const SolarSystemInfoContainer& m) override {
    unsetIds.push_back(m.GetId());
    View::UnsetModel(m);
  }
  std::vector<std::string> unsetIds;
};

class Views : public ::testing::Test {
 protected:
  engine::Runtime rt;
  engine::GameObject* go = engine::GameObject::Create("Panel");
  SmallCatalogue c;
};

TEST_F(Views, AViewTakesItsModelTypeAndLetsGoOfTheOldModelFirst) {
  auto* view = go->AddComponent<ObjectView>();
  AbstractView* asOffered = view;
  asOffered->SetModel(ModelValue(c.earth));  // a planet is an AbstractSpaceObject
  asOffered->SetModel(ModelValue(c.moon));
  EXPECT_EQ(view->model, c.moon);
  asOffered->SetModel(ModelValue(std::string("not a space object")));
  EXPECT_EQ(view->model, nullptr);
  asOffered->SetModel(ModelValue(nullptr));  // an empty object: nothing to unset, nothing set
  EXPECT_EQ(view->calls, (std::vector<std::string>{"set earth", "unset earth", "set moon", "unset moon"}));
}

TEST_F(Views, ObjectsMatchByTheirDynamicClass) {
  auto* planets = go->AddComponent<PlanetOnlyView>();
  AbstractView* asOffered = planets;
  std::shared_ptr<AbstractSpaceObject> asBase = c.earth;
  asOffered->SetModel(ModelValue(asBase));
  EXPECT_EQ(planets->model, c.earth);
  asOffered->SetModel(ModelValue(std::shared_ptr<AbstractSpaceObject>(c.moon)));
  EXPECT_EQ(planets->model, nullptr);
}

TEST_F(Views, RecordsAreOfferedByValueAndMatchTheirExactType) {
  auto* view = go->AddComponent<RecordView>();
  SolarSystemInfoContainer record;
  record.objectData = c.earth;
  view->SetModel(ModelValue(record));
  ASSERT_TRUE(view->model);
  EXPECT_EQ(view->model->GetSpaceObject(), c.earth);
  view->SetModel(ModelValue(c.earth));  // the object is not its record
  EXPECT_FALSE(view->model);
  view->SetModel(ModelValue(42));
  EXPECT_EQ(view->unsetIds, (std::vector<std::string>{"earth"}));
}

TEST_F(Views, ADispatcherOffersOneValueToEveryViewInOrder) {
  std::vector<AbstractView*> views = {go->AddComponent<ObjectView>(), go->AddComponent<RecordView>(),
                                      go->AddComponent<PlanetOnlyView>()};
  for (auto* v : views) v->SetModel(ModelValue(c.mercury));
  EXPECT_EQ(static_cast<ObjectView*>(views[0])->model, c.mercury);
  EXPECT_FALSE(static_cast<RecordView*>(views[1])->model);
  EXPECT_EQ(static_cast<PlanetOnlyView*>(views[2])->model, c.mercury);
}

}  // namespace
