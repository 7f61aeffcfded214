#pragma once
// A text-to-text parameter map that keeps its keys in the order they were first added (native maps
// are filled, and analytics maps trimmed, in that order).
//
//   StringMap p{{"source", "menu"}, {"count", "3"}};
//   p.Set("source", "quest");        // replaces in place, order unchanged
//   for (auto& [key, value] : p) ...
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StringMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  StringMap() = default;
  StringMap(std::initializer_list<Entry> entries);

  // Adds at the end, or replaces the value of an existing key where it stands.
  void Set(std::string key, std::string value);
  const std::string* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  bool Remove(std::string_view key);

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  bool operator==(const StringMap& o) const { return entries_ == o.entries_; }

 private:
  std::vector<Entry> entries_;
};

// The map as a JSON object text through the framework's codec (keys in the codec's order).
std::string StringMapToJson(const StringMap& map);
