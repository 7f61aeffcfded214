#pragma once
// A scene after which a new-scene advertisement may show, and the builder of such lists from the
// project configuration. A list may be absent (std::nullopt), which is not the same as empty: with no
// list every scene qualifies, with an empty one none does.
//
//   auto list = AutoInterstitialScene::UpdateList(std::nullopt, false);   // from "auto_interstitial_scenes"
#include <optional>
#include <string>
#include <vector>

#include "engine/content/value_codec.h"

struct AutoInterstitialScene {
  std::string name;
  bool skip = false;
  bool operator==(const AutoInterstitialScene&) const = default;

  using List = std::optional<std::vector<AutoInterstitialScene>>;

  // fromInspector false: a present source unchanged, else one entry {name, false} per project scene
  // name in file order (empty when the project lists none). fromInspector true: an absent source
  // becomes empty; when the project lists scenes each entry is skipped exactly when not among them.
  static List UpdateList(List source, bool fromInspector);
};

// Content files: a missing field or null leaves the list absent; an array makes it present.
template <>
struct engine::ValueCodec<AutoInterstitialScene::List> {
  static bool Read(const Json& j, AutoInterstitialScene::List& out, ReadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    std::vector<AutoInterstitialScene> v;
    if (!ValueCodec<std::vector<AutoInterstitialScene>>::Read(j, v, ctx)) return false;
    out = std::move(v);
    return true;
  }
  static void Copy(const AutoInterstitialScene::List& src, AutoInterstitialScene::List& dst, const CopyContext&) {
    dst = src;
  }
  static void Release(AutoInterstitialScene::List&, TypeRegistry&) {}
};
