#pragma once
// Process-wide values of "kiv_builds.txt" (this build: bundle, product id, platform, language
// tokens, build type), filled once by KivParseJsonConfig. Read them after KivParseJsonConfig::isParseEnd.
//
//   KivParseJsonConfig::isParseEnd([] { for (auto& t : KivBuildParamsInside::language) ...; });
#include <string>
#include <vector>

struct KivBuildParamsInside {
  static constexpr const char* KIV_BUILDS_FILE_NAME = "kiv_builds.txt";
  static constexpr const char* BUILD_PARAMS_KEY = "build_params";
  static constexpr const char* BUNDLE_KEY = "bundle";
  static constexpr const char* INNER_ID_KEY = "innerID";
  static constexpr const char* PLATFORM_KEY = "platform";
  static constexpr const char* LANGUAGE_KEY = "language";
  static constexpr const char* HAS_BANNER_KEY = "has_banner";
  static constexpr const char* BUILD_TYPE_KEY = "build_type";

  inline static std::string bundle;
  inline static std::string innerID;
  inline static std::string platform;
  inline static std::vector<std::string> language;  // tokens in file order, e.g. "US", "RU"
  inline static bool hasBanner = false;
  inline static std::string build_type;              // "release", "test" or "screenshot"
  inline static bool _loaded = false;                 // the whole file validated

  // Back to the state before any file was read.
  static void ResetForTests();
};

// A copy of the build holder taken at construction (KivParseJsonConfig::GetKivBuildParams).
struct KivBuildParams {
  KivBuildParams();

  std::string bundle;
  std::string innerID;
  std::string platform;
  std::vector<std::string> language;
  bool hasBanner = false;
  std::string build_type;
  bool _loaded = false;
};
