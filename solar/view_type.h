#pragma once
// Names one tab of the information panel; a tab shows itself when asked for its own type.
//
//   if (panelViewType->Id() == requested->Id()) ShowInfo();
#include <string>

#include "engine/content/asset.h"

class ViewType : public engine::Asset {
 public:
  std::string id;

  const std::string& Id() const { return id; }
};
