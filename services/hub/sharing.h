#pragma once
// Sharing through the platform's social networks; the outcome arrives as one of the events.
//
//   Sharing::Completed.Add(this, &SharePanel::OnShared);
//   Sharing::Share("vk", {{"text", "Mars"}});
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/bridge/string_map.h"

struct Sharing {
  inline static engine::Event<> Completed;
  inline static engine::Event<> Canceled;
  inline static engine::Event<const std::string&> Error;  // (errorText)

  static std::vector<std::string> GetSocialNetworks();
  static void Share(const std::string& networkName, const StringMap& parameters);

  static void ResetForTests();
};
