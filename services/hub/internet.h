#pragma once
// Connectivity checks done by the native plugin; results arrive as Succeeded or NotEstablished.
//
//   Internet::Succeeded.Add(this, &Menu::OnOnline);
//   Internet::CheckInternetAccess("https://example.org");
#include <string>

#include "engine/core/event.h"

struct Internet {
  inline static engine::Event<> Succeeded;
  inline static engine::Event<> NotEstablished;

  static void CheckInternetAccess(const std::string& url);
  static void StartInternetChecking(const std::string& url, int timeInterval);
  static void StopInternetChecking();

  static void ResetForTests();
};
