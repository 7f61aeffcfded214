#include <gtest/gtest.h>

#include "content/content_types.h"
#include "content/custom_resources_manager.h"
#include "engine/content/content_install.h"
#include "engine/content/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/render/render_types.h"
#include "services/kiv_logger_console.h"
#include "services/kiv_parse_json_config.h"
#include "services/analytics/analytics_types.h"
#include "services/hub/hub_types.h"
#include "services/services_types.h"

namespace content_test {
namespace {

using namespace engine;

// The first scene, configuration files and plugin list as the application ships them.
TEST(ShippedContent, FirstSceneReadsTheConfigurationAndStartsThePlugins) {
  CustomResourcesManager::ResetForTests();
  KivParseJsonConfig::ResetForTests();
  KivLoggerConsole::ResetForTests();
  Runtime rt;
  rt.log.set_echo(false);
  std::vector<std::string> lines;
  rt.log.messageReceived.Add([&](const std::string& m, const std::string&, LogType t) {
    if (t != LogType::Log || m.rfind("CustomResourceManager: ", 0) == 0) lines.push_back(m);
  });
  rt.app.dataPath = std::string(ORRERY_SOURCE_DIR) + "/assets";
  ASSERT_TRUE(InstallContent(rt));
  RegisterRenderTypes(Types());
  RegisterServicesTypes(Types());
  RegisterHubTypes(Types());
  RegisterAnalyticsTypes(Types());
  RegisterContentTypes(Types());
  ASSERT_GE(rt.scenes.buildList().size(), 2u);
  EXPECT_EQ(rt.scenes.buildList()[0], "SceneCustomCode");
  EXPECT_EQ(rt.scenes.buildList()[1], "loading");

  ASSERT_TRUE(rt.scenes.OpenNow("SceneCustomCode"));
  ASSERT_TRUE(CustomResourcesManager::Instance);
  rt.Step(1.0 / 60);

  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "CustomResourceManager: Starts with plugins:\n    Kiv Configs Parser\n    Custom Quality Setup\n"
                      "    Tallyon\n    Kiv Events\n    Kiv Logger");
  EXPECT_TRUE(CustomResourcesManager::isInit);
  EXPECT_FALSE(rt.app.quitRequested);

  const std::vector<std::string> tokens{"US", "DE", "ES", "FR", "CN", "JP", "RU", "KR", "IT", "VT"};
  EXPECT_EQ(KivBuildParamsInside::language, tokens);
  EXPECT_EQ(KivProjectInfoInside::availableLanguages, tokens);
  EXPECT_EQ(KivBuildParamsInside::build_type, "release");
  ASSERT_TRUE(KivProjectInfoInside::customQualitySettings);
  ASSERT_EQ(KivProjectInfoInside::customQualitySettings->size(), 3u);
  EXPECT_EQ(KivProjectInfoInside::customQualitySettings->at(2).ram, 8192);

  CustomResourcesManager::ResetForTests();
  KivParseJsonConfig::ResetForTests();
  KivLoggerConsole::ResetForTests();
}

}  // namespace
}  // namespace content_test
