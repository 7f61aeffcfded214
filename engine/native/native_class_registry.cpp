#include "engine/native/native_class_registry.h"

namespace engine {

void NativeClassRegistry::Register(const std::string& className, NativeClassDef def) {
  classes_[className] = std::make_shared<const NativeClassDef>(std::move(def));
}

void NativeClassRegistry::Unregister(const std::string& className) { classes_.erase(className); }

std::shared_ptr<const NativeClassDef> NativeClassRegistry::Find(const std::string& className) {
  ++lookups_[className];
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second;
}

int NativeClassRegistry::LookupCount(const std::string& className) const {
  auto it = lookups_.find(className);
  return it == lookups_.end() ? 0 : it->second;
}

NativeClassRegistry& NativeClasses() { return Runtime::Current().GetService<NativeClassRegistry>(); }

}  // namespace engine
