#include "services/hub/kiv_social_api.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "fmt/format.h"
#include "services/bridge/native_bridge.h"
#include "services/bridge/string_map.h"
#include "services/hub/kiv_events.h"

namespace {

// Non-empty parts between separators.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

std::optional<int> Number(const std::string& s) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool IsDate(std::optional<int> year, int month, int day) {
  if (year && (*year < 1 || *year > 9999)) return false;
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  // A date without year may be 29 February, so a leap year stands in for it.
  return (std::chrono::year(year.value_or(2000)) / std::chrono::month(unsigned(month)) / std::chrono::day(unsigned(day))).ok();
}

// The numbers of all parts, or nothing when one is not a number.
std::optional<std::vector<int>> Numbers(const std::vector<std::string>& parts) {
  std::vector<int> n;
  for (auto& p : parts) {
    auto v = Number(p);
    if (!v) return std::nullopt;
    n.push_back(*v);
  }
  return n;
}

}  // namespace

int AgeInYears(int year, int month, int day, int todayYear, int todayMonth, int todayDay) {
  using namespace std::chrono;
  sys_days from{std::chrono::year(year) / std::chrono::month(unsigned(month)) / std::chrono::day(unsigned(day))};
  sys_days to{std::chrono::year(todayYear) / std::chrono::month(unsigned(todayMonth)) / std::chrono::day(unsigned(todayDay))};
  return int(std::floor((to - from).count() / 365.25));
}

void KivSocialAPI::Clear() {
  birthday.clear();
  age.clear();
}

void KivSocialAPI::StoreDate(std::optional<int> year, int month, int day) {
  if (!IsDate(year, month, day)) return Clear();
  birthday = fmt::format("{:04}:{:02}:{:02}", year.value_or(0), month, day);
  if (!year) {
    age.clear();
    return;
  }
  using namespace std::chrono;
  year_month_day today{floor<days>(system_clock::now())};
  age = std::to_string(AgeInYears(*year, month, day, int(today.year()), int(unsigned(today.month())),
                                  int(unsigned(today.day()))));
}

void FB::SetBirthday(const std::string& text) {
  auto n = Numbers(Split(text, '/'));
  if (n && n->size() == 3) return StoreDate((*n)[2], (*n)[0], (*n)[1]);
  if (n && n->size() == 2) return StoreDate(std::nullopt, (*n)[0], (*n)[1]);
  Clear();
}

void VK::SetBirthday(const std::string& text) {
  auto n = Numbers(Split(text, '.'));
  if (n && n->size() == 3) return StoreDate((*n)[2], (*n)[1], (*n)[0]);
  Clear();
}
void KivSocialAPI::ConfigureFinished() {
  StringMap profile{{"gender", gender}, {"birthday", birthday}, {"marital_status", maritalStatus}, {"age", age}};
  KivEvents::logger().Log("json social: " + StringMapToJson(profile));
  NativeBridge::SetDebugMode(true);
}
