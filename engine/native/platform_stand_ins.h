#pragma once
// Stand-ins for the Android platform's own string and hash-map classes, so that tests and desktop
// simulations can run code that builds native maps:
//
//   engine::RegisterPlatformStandIns(engine::NativeClasses());
//   auto map = engine::NativeObject::New("java.util.HashMap");
//   map->Call<NativeObjectRef>("put", key, value);     // keys and values: strings or string objects
//   static_cast<HashMapStandIn*>(map->instance())->entries();
#include <string>
#include <utility>
#include <vector>

#include "engine/native/native_class_registry.h"

namespace engine {

inline constexpr const char* kPlatformStringClass = "java.lang.String";
inline constexpr const char* kPlatformHashMapClass = "java.util.HashMap";

// A platform string: made from one text argument (or none: empty).
class StringStandIn : public NativeInstance {
 public:
  explicit StringStandIn(std::string text) : text_(std::move(text)) {}
  NativeValue Invoke(const std::string& method, const NativeArgs& args) override;  // "toString", "length"
  const std::string* Text() const override { return &text_; }

 private:
  std::string text_;
};

// A platform hash map of texts that remembers the order of first insertion (for inspection).
class HashMapStandIn : public NativeInstance {
 public:
  // "put"(key, value) → previous value or a null object; "get"(key) → value or null; "size"() → int.
  NativeValue Invoke(const std::string& method, const NativeArgs& args) override;
  const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// Registers both classes under their platform names.
void RegisterPlatformStandIns(NativeClassRegistry& registry);

}  // namespace engine
