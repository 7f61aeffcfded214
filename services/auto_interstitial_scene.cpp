#include "services/auto_interstitial_scene.h"

#include <algorithm>

#include "services/kiv_project_info_inside.h"

std::vector<AutoInterstitialScene> AutoInterstitialScene::UpdateList(std::vector<AutoInterstitialScene> source,
                                                                     bool fromInspector) {
  const auto& project = KivProjectInfoInside::autoInterstitialScenes;
  if (!fromInspector) {
    if (!source.empty()) return source;
    std::vector<AutoInterstitialScene> built;
    if (project)
      for (const std::string& name : *project) built.push_back({name, false});
    return built;
  }
  if (project && !project->empty())
    for (AutoInterstitialScene& entry : source)
      entry.skip = std::find(project->begin(), project->end(), entry.name) == project->end();
  return source;
}
