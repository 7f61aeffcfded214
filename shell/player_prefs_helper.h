#pragma once
// The preference store with every write saved at once, plus booleans, vectors and rotations kept as
// derived keys (K.x, K.y, K.z and K.w).
//
//   PlayerPrefsHelper::SetVector3("cam", pos);              // "cam.x", "cam.y", "cam.z", one save
//   engine::Vec3 p = PlayerPrefsHelper::GetVector3("cam");  // missing parts read 0
//   bool on = PlayerPrefsHelper::GetBool("tips");           // any non-zero integer is true
#include <string>

#include "engine/core/math.h"

struct PlayerPrefsHelper {
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0.f);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static bool GetBool(const std::string& key);
  static engine::Vec3 GetVector3(const std::string& key);
  static engine::Vec3 GetVector3(const std::string& key, const engine::Vec3& def);
  // Identity (0, 0, 0, 1) for the missing parts in the first form.
  static engine::Quat GetQuaternion(const std::string& key);
  static engine::Quat GetQuaternion(const std::string& key, const engine::Quat& def);
  static bool HasKey(const std::string& key);

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void SetBool(const std::string& key, bool value);
  static void SetVector3(const std::string& key, const engine::Vec3& value);
  static void SetQuaternion(const std::string& key, const engine::Quat& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};
