// Validation of "kiv_builds.txt" into KivBuildParamsInside.
#include <string>

#include "services/config_validation.h"
#include "services/kiv_json.h"
#include "services/kiv_parse_json_config.h"

namespace {

using B = KivBuildParamsInside;

void Trace(const std::string& line) {
  if (KivParseJsonConfig::printDebug) KivParseJsonConfig::logger.Log(line);
}

// The first element of "build_params"; further elements are ignored.
const KivJsonObject* BuildObject(const KivJsonObject& root) {
  const KivJsonValue* params = root.Find(B::BUILD_PARAMS_KEY);
  const KivJsonArray* list = params ? params->GetArray() : nullptr;
  if (!list || list->empty()) return nullptr;
  return list->front().GetObject();
}

}  // namespace

bool KivParseJsonConfig::ParseBuildParams(std::string_view text) {
  Trace("kiv_builds.txt parse:");
  KivJsonValue doc = KivJSON::JsonDecode(text);
  const KivJsonObject* root = doc.GetObject();
  if (!root) return ConfigCheck::Fail("kiv_builds.txt parsing failed!");
  const KivJsonObject* build = BuildObject(*root);
  if (!build) return ConfigCheck::Fail("kiv_builds.txt: build_params field parsing failed!");

  const ConfigCheck check{"kiv_builds.txt: build_params: "};
  if (!check.NonEmptyString(*build, B::BUNDLE_KEY, &B::bundle)) return false;
  Trace("KivBuildParams.bundle = " + B::bundle);
  if (!check.NonEmptyString(*build, B::INNER_ID_KEY, &B::innerID)) return false;
  Trace("KivBuildParams.innerID = " + B::innerID);
  if (!check.NonEmptyString(*build, B::PLATFORM_KEY, &B::platform)) return false;
  Trace("KivBuildParams.platform = " + B::platform);
  if (!check.TextArray(*build, B::LANGUAGE_KEY, &B::language)) return false;
  for (size_t i = 0; i < B::language.size(); ++i)
    Trace("KivBuildParams.language[" + std::to_string(i) + "] = " + B::language[i]);
  if (!check.Boolean(*build, B::HAS_BANNER_KEY, &B::hasBanner)) return false;
  Trace(std::string("KivBuildParams.hasBanner = ") + (B::hasBanner ? "True" : "False"));
  if (!check.Choice(*build, B::BUILD_TYPE_KEY, validValuesBuildType, &B::build_type)) return false;
  Trace("KivBuildParams.buildType = " + B::build_type);

  B::_loaded = true;
  Trace("kiv_builds.txt was parsed successfully!");
  return true;
}
