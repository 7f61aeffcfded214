#pragma once
// The analytics calls the application's views make. Each builds a fresh parameter map and reports
// it through Tallyon::EventManager; names and keys pass unchanged (trailing blanks and colons included).
// A refused report (a reserved key) is logged here and goes no further.
//
//   Analytics::Sender::SendNameSource("orbit", "source: ", "on");
//   Analytics::Sender::SetSelectedObj("choose_planet", "name:", "Mars", "place:", "solar");
#include <string>

namespace Analytics {

struct Sender {
  static constexpr const char* SOURCE_KEY = "source";
  static constexpr const char* COUNT_KEY = "countInSession";
  static constexpr const char* SESSION_KEY = "session";
  static constexpr const char* COMMERCIAL_KEY = "isCommercial";

  static void Send(const std::string& eventName);
  static void Send(const std::string& eventName, const std::string& isCommercial);
  static void Send(const std::string& eventName, const std::string& source, int offerExposedInSession, int sessionCount);
  static void Send(const std::string& eventName, int count);
  static void SendNameSource(const std::string& eventName, const std::string& sourceName, const std::string& sourceValue);
  static void SetSelectedObj(const std::string& eventName, const std::string& sourceName, const std::string& sourceValue,
                             const std::string& placeName, const std::string& placeValue);
};

}  // namespace Analytics
