#pragma once
// A scene after which the native services hub may show a full-screen advert, unless skipped.
//
//   auto list = AutoInterstitialScene::UpdateList(current, /*fromInspector=*/false);   // built from the project when empty
#include <string>
#include <vector>

struct AutoInterstitialScene {
  std::string name;
  bool skip = false;
  bool operator==(const AutoInterstitialScene&) const = default;

  // fromInspector false: a non-empty `source` comes back unchanged; an empty one is rebuilt with one
  // entry {name, false} per scene of KivProjectInfoInside::autoInterstitialScenes, in file order.
  // fromInspector true: every entry is skipped exactly when the project lists scenes and not its name.
  static std::vector<AutoInterstitialScene> UpdateList(std::vector<AutoInterstitialScene> source, bool fromInspector);
};
