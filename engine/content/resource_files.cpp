#include "engine/content/resource_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/content/resource_mounts.h"
#include "engine/core/application.h"
#include "engine/core/executable_location.h"

namespace fs = std::filesystem;

namespace engine {

std::string ResourceRoot() {
  const std::string& data = Application::dataPath();
  return data.empty() ? std::string("resources") : data + "/resources";
}

// The build folder's generated pictures (tools/map_import, tools/gallery) sit in <build>/assets/resources,
// found from the executable so that no build path is compiled in. An installed copy has them merged
// into its data folder and no such folder above it.
const std::string& BuildResourceRoot() {
  static const std::string root = FindNearExecutable("assets/resources");
  return root;
}

std::optional<std::string> NormalizeResourcePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return std::nullopt;
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return std::nullopt;
  std::string out;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
    i = j + 1;
  }
  return out;
}

std::string ResourceStem(const std::string& fileName) {
  static const char* const kCompound[] = {".asset.json", ".prefab.json", ".scene.json"};
  for (const char* ext : kCompound) {
    std::string e = ext;
    if (fileName.size() > e.size() && fileName.compare(fileName.size() - e.size(), e.size(), e) == 0)
      return fileName.substr(0, fileName.size() - e.size());
  }
  auto dot = fileName.rfind('.');
  return (dot == std::string::npos || dot == 0) ? fileName : fileName.substr(0, dot);
}

std::vector<std::string> FindResourceFiles(const std::string& path) {
  std::vector<std::string> out;
  auto slash = path.rfind('/');
  std::string sub = slash == std::string::npos ? "" : "/" + path.substr(0, slash);
  std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  // The data folder's files come first, then each mounted bundle's, each root's sorted by name.
  for (const std::string& root : ResourceRoots()) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(root + sub, ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::string name = it->path().filename().string();
      if (name == leaf || ResourceStem(name) == leaf) found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

bool IsRegularFile(const std::string& fullPath) {
  std::error_code ec;
  return fs::is_regular_file(fullPath, ec);
}

}  // namespace engine
