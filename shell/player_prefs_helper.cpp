#include "shell/player_prefs_helper.h"

#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

int PlayerPrefsHelper::GetInt(const std::string& key, int def) { return PlayerPrefs::GetInt(key, def); }
float PlayerPrefsHelper::GetFloat(const std::string& key, float def) { return PlayerPrefs::GetFloat(key, def); }
std::string PlayerPrefsHelper::GetString(const std::string& key, const std::string& def) {
  return PlayerPrefs::GetString(key, def);
}
bool PlayerPrefsHelper::GetBool(const std::string& key) { return PlayerPrefs::GetInt(key, 0) != 0; }

engine::Vec3 PlayerPrefsHelper::GetVector3(const std::string& key) { return GetVector3(key, engine::Vec3{0, 0, 0}); }

engine::Vec3 PlayerPrefsHelper::GetVector3(const std::string& key, const engine::Vec3& def) {
  return {PlayerPrefs::GetFloat(key + ".x", def.x), PlayerPrefs::GetFloat(key + ".y", def.y),
          PlayerPrefs::GetFloat(key + ".z", def.z)};
}

engine::Quat PlayerPrefsHelper::GetQuaternion(const std::string& key) {
  return GetQuaternion(key, engine::Quat{1, 0, 0, 0});  // glm order: w first
}

engine::Quat PlayerPrefsHelper::GetQuaternion(const std::string& key, const engine::Quat& def) {
  engine::Quat q;
  q.x = PlayerPrefs::GetFloat(key + ".x", def.x);
  q.y = PlayerPrefs::GetFloat(key + ".y", def.y);
  q.z = PlayerPrefs::GetFloat(key + ".z", def.z);
  q.w = PlayerPrefs::GetFloat(key + ".w", def.w);
  return q;
}

bool PlayerPrefsHelper::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void PlayerPrefsHelper::SetInt(const std::string& key, int value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

void PlayerPrefsHelper::SetFloat(const std::string& key, float value) {
  PlayerPrefs::SetFloat(key, value);
  PlayerPrefs::Save();
}

void PlayerPrefsHelper::SetString(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
  PlayerPrefs::Save();
}

void PlayerPrefsHelper::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

void PlayerPrefsHelper::SetVector3(const std::string& key, const engine::Vec3& value) {
  PlayerPrefs::SetFloat(key + ".x", value.x);
  PlayerPrefs::SetFloat(key + ".y", value.y);
  PlayerPrefs::SetFloat(key + ".z", value.z);
  PlayerPrefs::Save();
}

void PlayerPrefsHelper::SetQuaternion(const std::string& key, const engine::Quat& value) {
  PlayerPrefs::SetFloat(key + ".x", value.x);
  PlayerPrefs::SetFloat(key + ".y", value.y);
  PlayerPrefs::SetFloat(key + ".z", value.z);
  PlayerPrefs::SetFloat(key + ".w", value.w);
  PlayerPrefs::Save();
}

void PlayerPrefsHelper::DeleteKey(const std::string& key) {
  PlayerPrefs::DeleteKey(key);
  PlayerPrefs::Save();
}

void PlayerPrefsHelper::DeleteAll() {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
}
