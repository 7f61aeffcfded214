#pragma once
// Static facade over the current runtime's preference store (see prefs_store.h).
//
//   engine::PlayerPrefs::SetInt("sound", 1);
//   engine::PlayerPrefs::Save();                      // commits every write since the last save
//   int on = engine::PlayerPrefs::GetInt("sound", 1); // the default when absent or of another type
#include <string>

namespace engine {

struct PlayerPrefs {
  static int GetInt(const std::string& key, int def = 0);
  static void SetInt(const std::string& key, int value);
  // Adds to a stored integer and commits it at once, safely against a second copy (counters).
  static int AddInt(const std::string& key, int delta);
  static float GetFloat(const std::string& key, float def = 0.f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
};

}  // namespace engine
