// Validation of "kiv_project.txt" into KivProjectInfoInside.
#include <memory>
#include <string>

#include "services/config_validation.h"
#include "services/console_access_code.h"
#include "services/kiv_json.h"
#include "services/kiv_parse_json_config.h"

namespace {

using P = KivProjectInfoInside;

// Callers build the text even when tracing is off; the flag only decides whether it is logged.
void Trace(const std::string& line) {
  if (KivParseJsonConfig::printDebug) KivParseJsonConfig::logger.Log(line);
}

void TraceList(const char* name, const std::vector<std::string>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    Trace(std::string("KivProjectInfo.") + name + "[" + std::to_string(i) + "] = " + list[i]);
}

// One tier per element; members that are absent or not integers give 0, and so does a non-object.
void ReadQualitySettings(const KivJsonObject& info) {
  const KivJsonValue* v = info.Find(P::QUALITY_SETTINGS_KEY);
  const KivJsonArray* list = v ? v->GetArray() : nullptr;
  // The holder is left as it was, which on a first read means unset rather than an empty list.
  if (!list) return;
  std::vector<CustomQualitySetting> tiers;
  for (const KivJsonValue& item : *list) {
    CustomQualitySetting tier;
    if (const KivJsonObject* o = item.GetObject()) {
      tier.ram = IntOrZero(o->Find(P::RAM_KEY));
      tier.qualityLevel = IntOrZero(o->Find(P::QUALITY_LEVEL_KEY));
      tier.masterTextureLimit = IntOrZero(o->Find(P::MASTER_TEXTURE_LIMIT_KEY));
    }
    // Pushed for a non-object too, so tiers keep the positions of the file: [{"ram": 2048}, 5]
    // gives {2048, 0, 0} and {0, 0, 0}.
    tiers.push_back(tier);
  }
  P::customQualitySettings = std::move(tiers);
}

// A missing or non-object position fails the whole file, unlike the quality settings, which are
// simply skipped.
bool ReadBannerPosition(const KivJsonObject& info) {
  const KivJsonValue* v = info.Find(P::BANNER_POSITION_KEY);
  const KivJsonObject* pos = v ? v->GetObject() : nullptr;
  if (!pos) return ConfigCheck::Fail("kiv_project.txt: project_info: banner_position field parsing failed!");
  const ConfigCheck check{"kiv_project.txt: project_info: banner_position: "};
  banPos value;
  if (!check.Choice(*pos, "x", KivParseJsonConfig::validValuesBannerPositionX, &value.x)) return false;
  if (!check.Choice(*pos, "y", KivParseJsonConfig::validValuesBannerPositionY, &value.y)) return false;
  P::bannerPosition = value;  // both together, once both validated
  return true;
}

// The value is a secret: the warning names the key and the expected form, never what was found.
void ReadConsoleAccessCode(const KivJsonObject& root) {
  // Cleared first, so an absent or malformed key cannot leave a code from an earlier parse in
  // force.
  P::consoleAccessCode.clear();
  const KivJsonValue* v = root.Find(P::CONSOLE_ACCESS_CODE_KEY);
  // An absent key is a normal configuration and gives no warning; only a value that is present but
  // malformed does.
  if (!v) return;
  const std::string* code = v->GetString();
  if (code && IsConsoleAccessCodeForm(*code)) {
    P::consoleAccessCode = *code;
    return;
  }
  KivParseJsonConfig::logger.LogWarning(std::string("kiv_project.txt: ") + P::CONSOLE_ACCESS_CODE_KEY +
                                        " is not a text of " + std::to_string(CONSOLE_ACCESS_CODE_LENGTH) +
                                        " characters; the log console stays locked");
}

// Keys beside "project_info"; each falls back to its default on any problem.
void ReadTopLevel(const KivJsonObject& root) {
  // The fallbacks in this function repeat the holder's initial values, so a changed default has to
  // be changed in the header, in ResetForTests and here.
  P::disableAutoInterstitial = OptionalBool(root, P::DISABLE_AUTO_INTERSTITIAL_KEY).value_or(false);
  P::crossAd = OptionalBool(root, P::CROSS_AD_KEY).value_or(false);
  P::app_id = OptionalInt(root, P::APP_ID).value_or(0);
  P::balancer_app_id = OptionalInt(root, P::BALANCER_APP_ID).value_or(0);
  P::advertisingAtTheStart = OptionalBool(root, P::AD_AT_THE_START_KEY).value_or(true);
  P::startScreenOpacity = OptionalFloat(root, P::START_SCREEN_OPACITY_KEY).value_or(0.95f);

  // The type decides, not the content: the text "false" counts as set, while a bare true leaves
  // the value unset.
  const KivJsonValue* console = root.Find(P::ENABLE_KIVLOGGER_CONSOLE_KEY);
  const std::string* consoleText = console ? console->GetString() : nullptr;
  P::enableKivLoggerConsole = consoleText ? std::optional<std::string>(*consoleText) : std::nullopt;

  auto debug = OptionalBool(root, P::CUSTOM_CODE_DEBUG_KEY);
  // An unusable value ends as "", like an absent one, and so stays distinct from an explicit
  // false.
  P::customCodeDebug = debug ? (*debug ? "True" : "False") : "";
  P::debugModeForPlugins = OptionalTextArray(root, P::DEBUG_MODE_FOR_PLUGINS_KEY).value_or(std::vector<std::string>{});
  P::interstitialDelay = OptionalInt(root, P::INTERSTITIAL_DELAY_KEY).value_or(60);
  // Without a list the pointer keeps its current value, null on a first parse. A list replaces the
  // pointer and not the contents of the old vector, so snapshots taken earlier keep theirs.
  if (auto scenes = OptionalTextArray(root, P::AUTO_INTERSTITIAL_SCENES_KEY))
    P::autoInterstitialScenes = std::make_shared<std::vector<std::string>>(std::move(*scenes));
  P::eventConsole = OptionalBool(root, P::EVENT_CONSOLE).value_or(false);
  ReadConsoleAccessCode(root);
}

}  // namespace

// The members of "project_info" are required, except the quality settings, and the first problem
// among them ends the parse. Values are stored as they validate: a bad orientation returns false
// with the languages, tiers, banner method and banner position already written.
bool KivParseJsonConfig::ParseProjectInfo(std::string_view text) {
  Trace("kiv_project.txt parse:");
  // root and info point into doc, so doc has to stay alive until the last read.
  KivJsonValue doc = KivJSON::JsonDecode(text);
  const KivJsonObject* root = doc.GetObject();
  if (!root) return ConfigCheck::Fail("kiv_project.txt field parsing failed!");
  const KivJsonValue* infoValue = root->Find(P::PROJECT_INFO_KEY);
  // A missing key and a value of another type both end as null here and give the same error.
  const KivJsonObject* info = infoValue ? infoValue->GetObject() : nullptr;
  if (!info) return ConfigCheck::Fail("kiv_project.txt: project_info field parsing failed!");

  const ConfigCheck check{"kiv_project.txt: project_info: "};
  if (!check.TextArray(*info, P::AVAILABLE_LANGUAGES_KEY, &P::availableLanguages)) return false;
  TraceList("availableLanguages", P::availableLanguages);
  // There is no result to test, because the tiers are optional and cannot fail the file.
  ReadQualitySettings(*info);
  if (!check.Choice(*info, P::BANNER_METHOD_KEY, validValuesBannerMethod, &P::bannerMethod)) return false;
  Trace("KivProjectInfo.bannerMethod = " + P::bannerMethod);
  if (!ReadBannerPosition(*info)) return false;
  if (!check.Choice(*info, P::ORIENTATION_KEY, validValuesOrientation, &P::orientation)) return false;
  Trace("KivProjectInfo.orientation = " + P::orientation);
  if (!check.TextArray(*info, P::RESOLUTION_KEY, &P::resolutions)) return false;
  TraceList("resolutions", P::resolutions);
  // Runs after the required part has passed, so a file rejected above leaves the top-level values
  // untouched.
  ReadTopLevel(*root);

  // Set last, so a first parse that stops halfway leaves it false.
  P::_loaded = true;
  Trace("kiv_project.txt was parsed successfully!");
  return true;
}
