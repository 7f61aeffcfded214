#include "services/hub/auto_interstitial_scene.h"

#include <algorithm>

#include "services/kiv_project_info_inside.h"

AutoInterstitialScene::List AutoInterstitialScene::UpdateList(List source, bool fromInspector) {
  const auto& project = KivProjectInfoInside::autoInterstitialScenes;
  if (!fromInspector) {
    if (source) return source;
    std::vector<AutoInterstitialScene> built;
    if (project)
      for (const std::string& name : *project) built.push_back({name, false});
    return built;
  }
  if (!source) source.emplace();
  if (project && !project->empty())
    for (auto& entry : *source)
      entry.skip = std::find(project->begin(), project->end(), entry.name) == project->end();
  return source;
}
