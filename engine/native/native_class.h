#pragma once
// A handle to a native platform class, for calling its static methods by name.
//
//   auto cls = engine::NativeClass::ForName("com.example.Plugin");   // throws NativeException if absent
//   bool ready = cls->CallStatic<bool>("isReady");
//   cls->CallStatic("addListener", std::string("Hub"), 5);           // void result
// Every failure (missing method, result of another kind, native exception) throws NativeException;
// callers contain it.
#include <memory>
#include <string>

#include "engine/native/native_class_registry.h"
#include "engine/native/native_value.h"

namespace engine {

class NativeClass {
 public:
  // Resolves the class in the current runtime's registry.
  static std::shared_ptr<NativeClass> ForName(const std::string& className);

  const std::string& name() const { return name_; }

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) const {
    return NativeResultAs<R>(Invoke(method, MakeNativeArgs(std::forward<A>(args)...), NativeKindFor<R>()));
  }
  // Calls a static method and checks that its result is of `resultKind`.
  NativeValue Invoke(const std::string& method, const NativeArgs& args, NativeKind resultKind) const;

  NativeClass(std::string name, std::shared_ptr<const NativeClassDef> def) : name_(std::move(name)), def_(std::move(def)) {}

 private:
  std::string name_;
  std::shared_ptr<const NativeClassDef> def_;
};

}  // namespace engine
