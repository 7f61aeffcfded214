#pragma once
// Process-wide values of "kiv_project.txt" (languages offered, banner and advert settings,
// orientation, resolutions, quality tiers, plugin switches), filled once by KivParseJsonConfig.
// Read them after KivParseJsonConfig::isParseEnd.
//
//   for (auto& lang : KivProjectInfoInside::availableLanguages) ...
//   if (KivProjectInfoInside::customQualitySettings) for (auto& tier : *KivProjectInfoInside::customQualitySettings) ...
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One quality tier: devices with at least `ram` megabytes get `qualityLevel`.
struct CustomQualitySetting {
  int ram = 0;                 // "ram", megabytes
  int qualityLevel = 0;        // "quality_level", index of the engine's quality level
  int masterTextureLimit = 0;  // "master_texture_limit", mip levels to drop
  bool operator==(const CustomQualitySetting&) const = default;
};

// Banner placement: x "left"/"center"/"right", y "top"/"center"/"bottom".
struct banPos {
  std::string x;
  std::string y;
  bool operator==(const banPos&) const = default;
};

struct KivProjectInfoInside {
  static constexpr const char* KIV_PROJECT_FILE_NAME = "kiv_project.txt";
  static constexpr const char* PROJECT_INFO_KEY = "project_info";
  static constexpr const char* BANNER_METHOD_KEY = "banner_method";
  static constexpr const char* QUALITY_SETTINGS_KEY = "quality_settings";
  static constexpr const char* MASTER_TEXTURE_LIMIT_KEY = "master_texture_limit";
  static constexpr const char* QUALITY_LEVEL_KEY = "quality_level";
  static constexpr const char* RAM_KEY = "ram";
  static constexpr const char* BANNER_POSITION_KEY = "banner_position";
  static constexpr const char* AVAILABLE_LANGUAGES_KEY = "available_languages";
  static constexpr const char* ORIENTATION_KEY = "orientation";
  static constexpr const char* RESOLUTION_KEY = "resolutions";
  static constexpr const char* DISABLE_AUTO_INTERSTITIAL_KEY = "disable_auto_interstitial";
  static constexpr const char* CROSS_AD_KEY = "cross_ad";
  static constexpr const char* AD_AT_THE_START_KEY = "advertising_at_the_start";
  static constexpr const char* START_SCREEN_OPACITY_KEY = "start_screen_opacity";
  static constexpr const char* ENABLE_KIVLOGGER_CONSOLE_KEY = "enable_kivlogger_console";
  static constexpr const char* CUSTOM_CODE_DEBUG_KEY = "custom_code_debug";
  static constexpr const char* DEBUG_MODE_FOR_PLUGINS_KEY = "debug_mode_for_plugins";
  static constexpr const char* INTERSTITIAL_DELAY_KEY = "interstitial_delay";
  static constexpr const char* AUTO_INTERSTITIAL_SCENES_KEY = "auto_interstitial_scenes";
  static constexpr const char* EVENT_CONSOLE = "event-console";
  static constexpr const char* CONSOLE_ACCESS_CODE_KEY = "console_access_code";
  static constexpr const char* APP_ID = "app_id";
  static constexpr const char* BALANCER_APP_ID = "balancer_app_id";

  // Inside "project_info".
  inline static std::vector<std::string> availableLanguages;  // file order
  inline static std::optional<std::vector<CustomQualitySetting>> customQualitySettings;  // unset when absent
  inline static std::string bannerMethod;
  inline static banPos bannerPosition;
  inline static std::string orientation;
  inline static std::vector<std::string> resolutions;
  // Top level, beside "project_info".
  inline static bool disableAutoInterstitial = false;
  inline static bool crossAd = false;
  inline static int app_id = 0;
  inline static int balancer_app_id = 0;
  inline static bool advertisingAtTheStart = true;
  inline static float startScreenOpacity = 0.95f;
  inline static std::optional<std::string> enableKivLoggerConsole;  // any text counts as switched on
  inline static std::string customCodeDebug;                        // "True", "False" or "" when absent
  inline static std::vector<std::string> debugModeForPlugins;
  inline static int interstitialDelay = 60;
  inline static std::shared_ptr<std::vector<std::string>> autoInterstitialScenes;  // null when absent
  inline static bool eventConsole = false;
  // Unlocks the log console; "" when absent or not of the access-code form. Never logged.
  inline static std::string consoleAccessCode;
  inline static bool _loaded = false;  // the whole file validated

  // Back to the state before any file was read.
  static void ResetForTests();
};

// A copy of the project holder taken at construction (KivParseJsonConfig::GetKivProjectInfo).
// Arrays are copied; `autoInterstitialScenes` is shared with the holder.
struct KivProjectInfo {
  KivProjectInfo();

  std::vector<std::string> availableLanguages;
  std::vector<std::string> resolutions;
  std::string bannerMethod;
  banPos bannerPosition;
  std::string orientation;
  std::vector<CustomQualitySetting> customQualitySettings;
  bool disableAutoInterstitial = false;
  bool crossAd = false;
  bool advertisingAtTheStart = true;
  float startScreenOpacity = 0.95f;
  std::optional<std::string> enableKivLoggerConsole;
  std::string customCodeDebug;
  std::vector<std::string> debugModeForPlugins;
  int interstitialDelay = 60;
  std::shared_ptr<std::vector<std::string>> autoInterstitialScenes;
  bool eventConsole = false;
  bool _loaded = false;
};
