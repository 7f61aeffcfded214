#pragma once
// Reads and validates the two configuration files of the build ("kiv_builds.txt", "kiv_project.txt"
// in the read-only data folder) once at start-up, fills KivBuildParamsInside and KivProjectInfoInside,
// then opens the gate: every callback given to isParseEnd runs once both files are loaded.
// A broken file logs its error through the "KivConfigParser: " logger and quits with status 1.
//
//   KivParseJsonConfig::CreateReader();                      // object "KivConfigsParser", survives scene changes
//   KivParseJsonConfig::isParseEnd([] { StartMyService(); }); // now, or when the second file completes
//   if (auto build = KivParseJsonConfig::GetKivBuildParams()) ...   // a snapshot once loaded
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "services/kiv_build_params_inside.h"
#include "services/kiv_logger.h"
#include "services/kiv_project_info_inside.h"

class KivParseJsonConfig : public engine::Component {
 public:
  inline static engine::Ref<KivParseJsonConfig> instance;  // the live reader
  inline static bool isInit = false;                       // both files loaded and Init raised
  inline static bool parsingBuildParams = false;           // the build file's read started
  inline static bool parsingProjectInfo = false;
  inline static bool printDebug = false;                   // trace every stored value
  inline static KivLogger logger{"KivConfigParser: "};
  inline static engine::Event<> Init;                      // raised once, after the second file

  inline static const std::vector<std::string> validValuesBannerPositionX{"left", "center", "right"};
  inline static const std::vector<std::string> validValuesBannerPositionY{"top", "center", "bottom"};
  inline static const std::vector<std::string> validValuesBuildType{"release", "test", "screenshot"};
  inline static const std::vector<std::string> validValuesBannerMethod{"none", "file", "check", "mapp",
                                                                        "xml",  "del",  "script"};
  inline static const std::vector<std::string> validValuesOrientation{"ll", "lr", "p", "pud", "ar"};

  // Calls `callback` at once when both files are loaded, otherwise once they are.
  static void isParseEnd(std::function<void()> callback);
  static std::optional<KivBuildParams> GetKivBuildParams();   // nullopt until the build file loaded
  static std::optional<KivProjectInfo> GetKivProjectInfo();   // nullopt until the project file loaded
  // Exact, case-sensitive membership.
  static bool IsValid(const std::string& element, const std::vector<std::string>& list);

  // Creates the reader's object "KivConfigsParser" in the active scene.
  static KivParseJsonConfig* CreateReader();

  // Validate one file's text into its holder; false (error logged, quit requested) on the first problem.
  static bool ParseBuildParams(std::string_view text);
  static bool ParseProjectInfo(std::string_view text);

  // Tests: the reader's statics and both holders back to their initial values.
  static void ResetForTests();

  void Start() override;

 private:
  void ReadFile(const std::string& fileName, bool buildFile);
  engine::Coroutine Fetch(std::string url, bool buildFile);
  static void Parse(std::string_view text, bool buildFile);
  static void ReadFailed(const std::string& message);
  static void CheckCompletion();
};
