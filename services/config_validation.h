#pragma once
// The validation steps shared by both configuration files. Each failing step logs its message as an
// error through the configuration logger, asks the application to quit with status 1 and returns
// false, so a parse stops at its first problem.
//
//   ConfigCheck check{"kiv_builds.txt: build_params: "};
//   std::string bundle;
//   if (!check.NonEmptyString(build, "bundle", &bundle)) return false;
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/kiv_json_value.h"

struct ConfigCheck {
  std::string prefix;  // put before "<key> field ..." in every message

  // Logs `message` as a validation error and asks to quit; always false.
  static bool Fail(const std::string& message);

  // "<key> field parsing failed!" when missing or not a string; "<key> field is empty!" when "".
  bool NonEmptyString(const KivJsonObject& obj, const char* key, std::string* out) const;
  // The same, then "<key> field has invalid value!" when not in `allowed`.
  bool Choice(const KivJsonObject& obj, const char* key, const std::vector<std::string>& allowed,
              std::string* out) const;
  // "<key> field parsing failed!" when missing, not an array or holding a null.
  bool TextArray(const KivJsonObject& obj, const char* key, std::vector<std::string>* out) const;
  // "<key> field parsing failed!" when missing or not a boolean.
  bool Boolean(const KivJsonObject& obj, const char* key, bool* out) const;
};

// Optional values: nullopt whenever the key is missing or the value does not fit.
std::optional<bool> OptionalBool(const KivJsonObject& obj, const char* key);
std::optional<int> OptionalInt(const KivJsonObject& obj, const char* key);      // from the value's text form
std::optional<float> OptionalFloat(const KivJsonObject& obj, const char* key);  // from the value's text form
std::optional<std::vector<std::string>> OptionalTextArray(const KivJsonObject& obj, const char* key);
// The integer written by a value's text form ("1024", 1024); 0 when absent or unparsable.
int IntOrZero(const KivJsonValue* value);
