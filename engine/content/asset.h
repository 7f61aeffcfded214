#pragma once
// Base of data assets: read-only content shared by every user through std::shared_ptr<T>.
// Loaded once per path by Resources (or a field that names its path) and kept until nothing holds it.
//
//   struct PlanetData : engine::Asset { float radius = 1; void OnLoaded() override { ... } };
//   auto mars = engine::Resources::Load<PlanetData>("Planets/Mars");   // resources/Planets/Mars.asset.json
#include <string>

#include "engine/core/object.h"

namespace engine {

class Asset : public Object {
 public:
  std::string path;  // resource path it was loaded from ("Planets/Mars"); empty when made in code
  // Called once after every field from the file is set.
  virtual void OnLoaded() {}
};

}  // namespace engine
