/*
 * Stores booleans as the integers 1 and 0; a stored 2 reads as false, whatever the default is.
 */
#include "shell/bool_player_prefs.h"

#include "engine/prefs/player_prefs.h"

bool BoolPlayerPrefs::GetBool(const std::string& key, bool def) {
  return engine::PlayerPrefs::GetInt(key, def ? 1 : 0) == 1;
}

void BoolPlayerPrefs::SetBool(const std::string& key, bool value) {
  engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
  engine::PlayerPrefs::Save();
}
