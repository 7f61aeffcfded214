#include "engine/backends/user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool IsFolder(const std::string& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_directory(p, ec);
}

// The value of XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs, with $HOME expanded.
std::string FromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    return v;
  }
  return {};
}

}  // namespace

std::string PicturesFolder(const std::string& fallback) {
  std::string home = Env("HOME");
  std::string xdg = FromUserDirs(home);
  if (IsFolder(xdg)) return xdg;
  if (IsFolder(home + "/Pictures")) return home + "/Pictures";
  return fallback;
}

}  // namespace engine
