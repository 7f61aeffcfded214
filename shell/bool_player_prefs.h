#pragma once
// Booleans in the preference store where only a stored 1 counts as true (PlayerPrefsHelper::GetBool
// takes any non-zero integer).
#include <string>

struct BoolPlayerPrefs {
  static bool GetBool(const std::string& key, bool def);
  static void SetBool(const std::string& key, bool value);  // 1 or 0, saved at once
};
