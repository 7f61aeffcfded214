#pragma once
// A fresh runtime for the Solar System camera and motion tests: a fixed random seed, the error log and the
// analytics reports captured, objects built with their fields set before they wake (as content loading
// does), and frames stepped at a fixed 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "services/analytics/event_manager.h"
#include "tests/queued_analytics_reports.h"

namespace solar_test {

using namespace engine;

struct SolarFixture : ::testing::Test {
  Runtime rt;
  std::vector<std::string> errors;
  static constexpr double kFrame = 1.0 / 60;

  SolarFixture() {
    Tallyon::EventManager::ResetForTests();
    Random::InitState(7);
    rt.log.set_echo(false);
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, LogType t) {
      if (t == LogType::Error || t == LogType::Exception) errors.push_back(m);
    });
  }
  ~SolarFixture() override { Tallyon::EventManager::ResetForTests(); }

  // A component of type T on a new object; `setup` fills its fields before Awake runs.
  template <class T>
  T* Make(const std::string& name, std::function<void(T&)> setup = {}, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    if (parent) go->transform()->SetParent(parent, false);
    T* c = go->AddComponent<T>();
    if (setup) setup(*c);
    go->SetActive(true);
    return c;
  }
  Transform* Body(const std::string& name, Vec3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(position);
    return go->transform();
  }

  void Frames(int n = 1) { rt.RunFrames(n, kFrame); }

  // Analytics reports made so far, as "name [key=value]...".
  static std::vector<std::string> Reports() { return orrery_test::QueuedAnalyticsReports(); }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// Every value a channel carried, in order.
template <class Channel, class V>
struct Heard {
  Channel& channel;
  std::vector<V> values;
  explicit Heard(Channel& c) : channel(c) { channel.AddHandler([this](V v) { values.push_back(v); }, this); }
  ~Heard() { channel.RemoveHandler(this); }
  Heard(const Heard&) = delete;
  Heard& operator=(const Heard&) = delete;
};

}  // namespace solar_test
