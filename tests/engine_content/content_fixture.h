#pragma once
// Types, a fresh runtime and log capture shared by the content tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/content/asset.h"
#include "engine/content/resources.h"
#include "engine/content/template_ref.h"
#include "engine/content/type_registry.h"
#include "engine/core/runtime.h"

namespace content_test {

using namespace engine;

enum class Mode { Idle, Orbit, Follow };

struct Waypoint {
  std::string label;
  Vec3 at{0, 0, 0};
  Ref<GameObject> marker;
};

struct PlanetData : Asset {
  float radius = 0;
  std::string nameKey;
  int loadedCalls = 0;
  float radiusWhenLoaded = -1;
  void OnLoaded() override {
    ++loadedCalls;
    radiusWhenLoaded = radius;
  }
};

// Bodies name their parent and children, so their files refer to each other.
struct BodyData : Asset {
  std::string id;
  std::shared_ptr<BodyData> parent;
  std::vector<std::shared_ptr<BodyData>> children;
};
struct StarData : BodyData {
  float temperature = 0;
};

class Mover : public Component {
 public:
  float speed = 1;
  int laps = 0;
  bool loop = false;
  Mode mode = Mode::Idle;
  Vec3 offset{0, 0, 0};
  Color tint;
  std::string label;
  std::vector<Waypoint> waypoints;
  Ref<GameObject> target;
  Ref<Mover> partner;
  std::shared_ptr<PlanetData> data;
  TemplateRef spawn;

  // What Awake saw: fields must already be set.
  float speedAtAwake = -1;
  bool targetAtAwake = false;
  void Awake() override {
    speedAtAwake = speed;
    targetAtAwake = bool(target);
  }
};

class Label : public Component {
 public:
  std::string text;
  Color color;
};

inline void RegisterTestTypes(TypeRegistry& types) {
  types.Enum<Mode>("Mode", {{"Idle", Mode::Idle}, {"Orbit", Mode::Orbit}, {"Follow", Mode::Follow}});
  types.Struct<Waypoint>("Waypoint").Field("label", &Waypoint::label).Field("at", &Waypoint::at).Field("marker", &Waypoint::marker);
  types.Asset<PlanetData>("PlanetData").Field("radius", &PlanetData::radius).Field("nameKey", &PlanetData::nameKey);
  types.Asset<BodyData>("BodyData")
      .Field("id", &BodyData::id)
      .Field("parent", &BodyData::parent)
      .Field("children", &BodyData::children);
  types.Asset<StarData>("StarData").Base<BodyData>().Field("temperature", &StarData::temperature);
  types.Component<Mover>("Mover")
      .Field("speed", &Mover::speed)
      .Field("laps", &Mover::laps)
      .Field("loop", &Mover::loop)
      .Field("mode", &Mover::mode)
      .Field("offset", &Mover::offset)
      .Field("tint", &Mover::tint)
      .Field("label", &Mover::label)
      .Field("waypoints", &Mover::waypoints)
      .Field("target", &Mover::target)
      .Field("partner", &Mover::partner)
      .Field("data", &Mover::data)
      .Field("spawn", &Mover::spawn);
  types.Component<Label>("Label").Field("text", &Label::text).Field("color", &Label::color);
}

inline std::string FixtureData() { return std::string(ORRERY_SOURCE_DIR) + "/tests/engine_content/fixtures/data"; }

// A runtime on a data folder, with the test types registered and every error kept.
struct ContentTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> errors;

  ContentTest() {
    rt.log.set_echo(false);
    rt.app.dataPath = FixtureData();
    RegisterTestTypes(Types());
    rt.log.messageReceived.Add([this](const std::string& m, const std::string&, LogType t) {
      if (t == LogType::Error || t == LogType::Exception) errors.push_back(m);
    });
  }

  std::string AllErrors() const {
    std::string s;
    for (auto& e : errors) s += e + "\n";
    return s;
  }
  bool HasError(const std::string& part) const { return AllErrors().find(part) != std::string::npos; }
};

// A data folder of its own under the system's temporary folder, removed afterwards.
struct TempData {
  std::filesystem::path root;
  TempData() {
    root = std::filesystem::temp_directory_path() /
           ("orrery-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(root);
  }
  ~TempData() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  void Write(const std::string& rel, const std::string& text) const {
    auto p = root / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  std::string path() const { return root.string(); }
  static int& counter() {
    static int n = 0;
    return n;
  }
};

}  // namespace content_test
