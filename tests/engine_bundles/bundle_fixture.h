#pragma once
// A fresh runtime with a private user data folder and a folder to serve packages from over file://,
// plus a zip writer for packages with any entry names.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/bundles/bundle_cache.h"
#include "engine/core/runtime.h"

namespace bundles_test {

// Writes a zip with the given entries (name → content) to `path`, names unchecked.
void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A new runtime over the same folders, as a second start of the application would be.
  void Restart();
  // Steps frames until the request is done (at most 300).
  void Finish(engine::BundleRequest& req);
  std::string Serve(const std::string& name, const std::map<std::string, std::string>& entries);
  engine::BundleCache& cache() { return rt->GetService<engine::BundleCache>(); }

  std::filesystem::path root;    // removed afterwards
  std::string userData, served;
  std::unique_ptr<engine::Runtime> rt;
};

}  // namespace bundles_test
