#include "services/kiv_json_value.h"

#include <algorithm>

#include "services/invariant_number.h"
#include "services/kiv_json.h"

std::vector<KivJsonObject::Entry>::const_iterator KivJsonObject::LowerBound(std::string_view key) const {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [](const Entry& e, std::string_view k) { return e.first < k; });
}

const KivJsonValue* KivJsonObject::Find(std::string_view key) const {
  auto it = LowerBound(key);
  return it != entries_.end() && it->first == key ? &it->second : nullptr;
}

KivJsonValue* KivJsonObject::Find(std::string_view key) {
  return const_cast<KivJsonValue*>(static_cast<const KivJsonObject*>(this)->Find(key));
}

void KivJsonObject::Set(std::string key, KivJsonValue value) {
  auto it = entries_.begin() + (LowerBound(key) - entries_.cbegin());
  if (it != entries_.end() && it->first == key) {
    it->second = std::move(value);
  } else {
    entries_.insert(it, Entry(std::move(key), std::move(value)));
  }
}

bool KivJsonObject::Remove(std::string_view key) {
  auto it = LowerBound(key);
  if (it == entries_.end() || it->first != key) return false;
  entries_.erase(it);
  return true;
}

bool KivJsonObject::operator==(const KivJsonObject& o) const { return entries_ == o.entries_; }

KivJsonObject KivJsonObject::FromEntries(std::vector<Entry> entries) {
  auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  if (!std::is_sorted(entries.begin(), entries.end(), byKey)) std::stable_sort(entries.begin(), entries.end(), byKey);
  // Keep the last of each run of equal keys.
  size_t out = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i + 1 < entries.size() && entries[i + 1].first == entries[i].first) continue;
    if (out != i) entries[out] = std::move(entries[i]);
    ++out;
  }
  entries.resize(out);
  KivJsonObject obj;
  obj.entries_ = std::move(entries);
  return obj;
}

const KivJsonValue* KivJsonValue::Find(std::string_view key) const {
  const KivJsonObject* obj = GetObject();
  return obj ? obj->Find(key) : nullptr;
}

std::optional<std::string> KivJsonValue::TextForm() const {
  switch (kind()) {
    case Kind::Null: return std::nullopt;
    case Kind::Bool: return *GetBool() ? "True" : "False";
    case Kind::Number: return FormatInvariantNumber(*GetNumber());
    case Kind::String: return *GetString();
    case Kind::Array:
    case Kind::Object: return KivJSON::JsonEncode(*this);
  }
  return std::nullopt;
}
