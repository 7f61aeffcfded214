#pragma once
// Where resource paths live on disk: <data>/resources/<path><extension>.
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Application::dataPath() + "/resources".
std::string ResourceRoot();
// The resources the build added from installed packages (a map picture), searched before
// ResourceRoot() for files read by an asset type's loader; empty when there is none.
const std::string& BuildResourceRoot();
// "UI//Button/" → "UI/Button"; nullopt for paths that would leave the folder ("..", absolute, '\').
std::optional<std::string> NormalizeResourcePath(const std::string& path);
// A file's name without its extension: "Mars.asset.json" → "Mars", "click.wav" → "click".
std::string ResourceStem(const std::string& fileName);
// Files (full paths) in the folder of `path` whose stem is its last part: the data folder's, then those of
// the mounted bundles (ResourceMounts), each root's sorted.
std::vector<std::string> FindResourceFiles(const std::string& normalizedPath);
bool IsRegularFile(const std::string& fullPath);

}  // namespace engine
