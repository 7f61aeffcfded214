#include "services/bridge/native_hash_map.h"

#include "engine/native/platform_stand_ins.h"

engine::NativeObjectRef MakeNativeHashMap(const StringMap& entries) {
  auto map = engine::NativeObject::New(engine::kPlatformHashMapClass);
  for (auto& [key, value] : entries) {
    auto k = engine::NativeObject::New(engine::kPlatformStringClass, engine::MakeNativeArgs(key));
    auto v = engine::NativeObject::New(engine::kPlatformStringClass, engine::MakeNativeArgs(value));
    map->Call<engine::NativeObjectRef>("put", k, v);
  }
  return map;
}
