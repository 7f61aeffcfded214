#include "tests/engine_bundles/bundle_fixture.h"

#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <random>
#include <sstream>

namespace bundles_test {

void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, text] : entries) {
    zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void BundleTest::SetUp() {
  std::random_device rd;
  root = std::filesystem::temp_directory_path() /
         ("orrery-bundles-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
  userData = (root / "user").string();
  served = (root / "served").string();
  std::filesystem::create_directories(served);
  Restart();
}

void BundleTest::TearDown() {
  rt.reset();
  std::filesystem::remove_all(root);
}

void BundleTest::Restart() {
  rt.reset();
  rt = std::make_unique<engine::Runtime>();
  rt->log.set_echo(false);
  rt->app.persistentDataPath = userData;
  rt->app.dataPath = (root / "data").string();
}

void BundleTest::Finish(engine::BundleRequest& req) {
  for (int i = 0; i < 300 && !req.isDone(); ++i) rt->Step(1.0 / 60);
  ASSERT_TRUE(req.isDone());
}

std::string BundleTest::Serve(const std::string& name, const std::map<std::string, std::string>& entries) {
  const std::string path = served + "/" + name;
  WriteZip(path, entries);
  return "file://" + path;
}

}  // namespace bundles_test
