#pragma once
// A private folder per test for preference stores, removed afterwards (write rights given back first, for
// tests that take them away).
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

struct PrefsTestFolder {
  std::filesystem::path path;
  PrefsTestFolder() {
    std::string templ = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    path = mkdtemp(templ.data());
  }
  ~PrefsTestFolder() {
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path, ec);
  }
  std::string File(const std::string& name) const { return (path / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(path)) out.push_back(e.path().filename().string());
    return out;
  }
  bool AnyMovedAside() const {
    for (const std::string& n : Names())
      if (n.find(".corrupt-") != std::string::npos) return true;
    return false;
  }
};
