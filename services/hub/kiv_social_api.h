#pragma once
// Social profile data handed to the native plugin: gender, birthday ("YYYY:MM:DD", year "0000" when
// unknown), marital status and age in whole years. FB writes birthdays month/day[/year], VK day.month.year.
//
//   FB fb;
//   fb.SetBirthday("10/02/2000");   // birthday "2000:10:02", age from today
//   fb.ConfigureFinished();         // logs "json social: {...}"
#include <optional>
#include <string>

class KivSocialAPI {
 public:
  virtual ~KivSocialAPI() = default;

  std::string gender;
  std::string birthday;
  std::string maritalStatus;
  std::string age;

  virtual void SetBirthday(const std::string& text) = 0;
  void SetGender(const char* text) { gender = text ? text : ""; }
  void SetMaritalStatus(const char* text) { maritalStatus = text ? text : ""; }
  // Logs the profile as JSON and switches the bridge's debug mode on.
  void ConfigureFinished();

 protected:
  // Stores a full date (age counted to today) or a date without year and no age; an impossible
  // date clears both.
  void StoreDate(std::optional<int> year, int month, int day);
  void Clear();
};

class FB : public KivSocialAPI {
 public:
  void SetBirthday(const std::string& text) override;  // "MM/DD/YYYY" or "MM/DD"
};

class VK : public KivSocialAPI {
 public:
  void SetBirthday(const std::string& text) override;  // "DD.MM.YYYY"
};

// Whole years from the date to `today` (days / 365.25, rounded down); dates as year, month, day.
int AgeInYears(int year, int month, int day, int todayYear, int todayMonth, int todayDay);
