#include "services/bridge/string_map.h"

#include "services/kiv_json.h"

StringMap::StringMap(std::initializer_list<Entry> entries) {
  for (auto& e : entries) Set(e.first, e.second);
}

void StringMap::Set(std::string key, std::string value) {
  for (auto& e : entries_) {
    if (e.first == key) {
      e.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

const std::string* StringMap::Find(std::string_view key) const {
  for (auto& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

bool StringMap::Remove(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

std::string StringMapToJson(const StringMap& map) {
  KivJsonObject o;
  for (auto& [k, v] : map) o.Set(k, KivJsonValue(v));
  // Texts always encode; only non-finite numbers could fail.
  return KivJSON::JsonEncode(KivJsonValue(std::move(o))).value_or("{}");
}
