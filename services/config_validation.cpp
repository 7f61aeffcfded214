#include "services/config_validation.h"

#include "engine/core/application.h"
#include "services/invariant_number.h"
#include "services/kiv_parse_json_config.h"

bool ConfigCheck::Fail(const std::string& message) {
  KivParseJsonConfig::logger.LogError(message);
  engine::Application::Quit(1);
  return false;
}

bool ConfigCheck::NonEmptyString(const KivJsonObject& obj, const char* key, std::string* out) const {
  const KivJsonValue* v = obj.Find(key);
  const std::string* s = v ? v->GetString() : nullptr;
  if (!s) return Fail(prefix + key + " field parsing failed!");
  if (s->empty()) return Fail(prefix + key + " field is empty!");
  *out = *s;
  return true;
}

bool ConfigCheck::Choice(const KivJsonObject& obj, const char* key, const std::vector<std::string>& allowed,
                         std::string* out) const {
  std::string value;
  if (!NonEmptyString(obj, key, &value)) return false;
  if (!KivParseJsonConfig::IsValid(value, allowed)) return Fail(prefix + key + " field has invalid value!");
  *out = value;
  return true;
}

namespace {

std::optional<std::vector<std::string>> TextForms(const KivJsonValue* v) {
  const KivJsonArray* arr = v ? v->GetArray() : nullptr;
  if (!arr) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(arr->size());
  for (const KivJsonValue& item : *arr) {
    std::optional<std::string> text = item.TextForm();
    if (!text) return std::nullopt;  // a null element has no text form
    out.push_back(std::move(*text));
  }
  return out;
}

}  // namespace

bool ConfigCheck::TextArray(const KivJsonObject& obj, const char* key, std::vector<std::string>* out) const {
  auto texts = TextForms(obj.Find(key));
  if (!texts) return Fail(prefix + key + " field parsing failed!");
  *out = std::move(*texts);
  return true;
}

bool ConfigCheck::Boolean(const KivJsonObject& obj, const char* key, bool* out) const {
  auto b = OptionalBool(obj, key);
  if (!b) return Fail(prefix + key + " field parsing failed!");
  *out = *b;
  return true;
}

std::optional<bool> OptionalBool(const KivJsonObject& obj, const char* key) {
  const KivJsonValue* v = obj.Find(key);
  const bool* b = v ? v->GetBool() : nullptr;
  if (!b) return std::nullopt;
  return *b;
}

std::optional<int> OptionalInt(const KivJsonObject& obj, const char* key) {
  const KivJsonValue* v = obj.Find(key);
  std::optional<std::string> text = v ? v->TextForm() : std::nullopt;
  int out = 0;
  if (!text || !ParseInvariantInt(*text, &out)) return std::nullopt;
  return out;
}

std::optional<float> OptionalFloat(const KivJsonObject& obj, const char* key) {
  const KivJsonValue* v = obj.Find(key);
  std::optional<std::string> text = v ? v->TextForm() : std::nullopt;
  double out = 0;
  if (!text || !ParseInvariantDouble(*text, &out)) return std::nullopt;
  return float(out);
}

std::optional<std::vector<std::string>> OptionalTextArray(const KivJsonObject& obj, const char* key) {
  return TextForms(obj.Find(key));
}

int IntOrZero(const KivJsonValue* value) {
  std::optional<std::string> text = value ? value->TextForm() : std::nullopt;
  int out = 0;
  if (!text || !ParseInvariantInt(*text, &out)) return 0;
  return out;
}
