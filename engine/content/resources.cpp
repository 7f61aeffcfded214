/*
 * Turns a resource path into text, bytes, cached assets or a list of names. Paths are normalized
 * first, and a refused one gives an empty result. Text, bytes and listings are read from disk on
 * each call, going through ResourceRoots() in order, so the data folder's file wins over a mounted
 * one of the same name. Assets go through the type registry's cache instead, which is told the
 * requested type.
 */
#include "engine/content/resources.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/content/resource_cache.h"
#include "engine/content/resource_files.h"
#include "engine/content/resource_mounts.h"
#include "engine/content/template_ref.h"
#include "engine/content/type_registry.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Paths come from content and code alike; one that escapes the folder is refused, not followed.
std::optional<std::string> Checked(const std::string& path) {
  auto norm = NormalizeResourcePath(path);
  if (!norm) Debug::LogError("Resources: path '" + path + "' is outside the resources folder; refused.");
  return norm;
}

// Binary mode keeps the bytes as stored, without newline conversion. An empty file gives an empty
// string; nullopt means it could not be opened.
std::optional<std::string> ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::string Resources::Root() { return ResourceRoot(); }

std::optional<std::string> Resources::LoadText(const std::string& path) { return LoadText(path, nullptr); }

std::optional<std::string> Resources::LoadText(const std::string& path, std::string* found) {
  auto norm = Checked(path);
  // Paths such as "" or "./" normalize to an empty string, which would name the root folder and
  // not a file.
  if (!norm || norm->empty()) return std::nullopt;
  static const char* const kText[] = {"", ".txt", ".xml", ".json", ".csv", ".html", ".htm", ".yaml", ".bytes"};
  // Roots are the outer loop, so an earlier root wins whatever the extension: loc.xml in the data
  // folder is taken before loc.txt in a mount.
  for (const std::string& root : ResourceRoots()) {
    for (const char* ext : kText) {
      std::string file = root + "/" + *norm + ext;
      if (IsRegularFile(file)) {
        if (found) *found = file;
        return ReadWhole(file);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
  auto norm = Checked(path);
  if (!norm || norm->empty()) return std::nullopt;
  std::string file;
  // An exact name in any root is preferred to a stem match in an earlier one. Only when no root
  // has it does "click" reach FindResourceFiles and match click.wav.
  for (const std::string& root : ResourceRoots())
    if (file.empty() && IsRegularFile(root + "/" + *norm)) file = root + "/" + *norm;
  if (file.empty()) {
    auto found = FindResourceFiles(*norm);
    if (found.empty()) return std::nullopt;
    file = found.front();
  }
  auto text = ReadWhole(file);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path, std::type_index type) {
  auto norm = Checked(path);
  if (!norm || norm->empty()) return nullptr;
  return Types().cache().Load(*norm, type);
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(const std::string& folder, std::type_index type) {
  auto norm = Checked(folder);
  if (!norm) return {};
  return Types().cache().LoadAll(*norm, type);
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path) { return Load<Template>(path); }

std::vector<std::string> Resources::List(const std::string& folder) {
  auto norm = Checked(folder);
  if (!norm) return {};
  // The set sorts the names and merges equal stems within and across roots: Mars.asset.json and
  // Mars.png give one "Mars".
  std::set<std::string> names;
  for (const std::string& root : ResourceRoots()) {
    std::error_code ec;
    const std::string dir = root + (norm->empty() ? "" : "/" + *norm);
    // A root without this folder sets ec, which skips the loop and moves on to the next root.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      std::string name = it->path().filename().string();
      if (name.empty() || name[0] == '.' || !it->is_regular_file(ec)) continue;
      names.insert(ResourceStem(name));
    }
  }
  return {names.begin(), names.end()};
}

namespace {

// Pictures made while building (imported maps, thumbnails) live in the build's own resources folder, which
// loading looks into before the data folder; a file there with the path's stem exists as well.
bool InBuildResources(const std::string& norm) {
  const std::string& root = BuildResourceRoot();
  if (root.empty()) return false;
  auto slash = norm.rfind('/');
  const std::string folder = root + (slash == std::string::npos ? "" : "/" + norm.substr(0, slash));
  const std::string leaf = slash == std::string::npos ? norm : norm.substr(slash + 1);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && ResourceStem(it->path().filename().string()) == leaf) return true;
  return false;
}

}  // namespace

bool Resources::Exists(const std::string& path) {
  // Uses NormalizeResourcePath and not Checked, so asking about a refused path answers false
  // without logging an error.
  auto norm = NormalizeResourcePath(path);
  if (!norm || norm->empty()) return false;
  for (const std::string& root : ResourceRoots())
    if (IsRegularFile(root + "/" + *norm)) return true;
  return !FindResourceFiles(*norm).empty() || InBuildResources(*norm);
}

void Resources::UnloadUnused() { Types().cache().UnloadUnused(); }

}  // namespace engine
