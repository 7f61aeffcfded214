#pragma once
// An instance of a native platform class, for calling its methods by name. Released when the last
// handle goes.
//
//   auto map = engine::NativeObject::New("java.util.HashMap");
//   map->Call<NativeObjectRef>("put", engine::NativeObject::New("java.lang.String", MakeNativeArgs("k")), ...);
#include <functional>
#include <memory>
#include <string>

#include "engine/native/native_class_registry.h"
#include "engine/native/native_value.h"

namespace engine {

class NativeObject {
 public:
  // Creates an instance; throws NativeException when the class is missing or cannot be instantiated.
  static NativeObjectRef New(const std::string& className, const NativeArgs& args = {});

  const std::string& className() const { return className_; }
  NativeInstance* instance() const { return instance_.get(); }

  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) const {
    return NativeResultAs<R>(Invoke(method, MakeNativeArgs(std::forward<A>(args)...), NativeKindFor<R>()));
  }
  // Calls an instance method and checks that its result is of `resultKind`.
  NativeValue Invoke(const std::string& method, const NativeArgs& args, NativeKind resultKind) const;

  NativeObject(std::string className, std::shared_ptr<NativeInstance> instance)
      : className_(std::move(className)), instance_(std::move(instance)) {}

 private:
  std::string className_;
  std::shared_ptr<NativeInstance> instance_;
};

// Runs `call` and turns a foreign exception into a NativeException naming `where`; checks the result kind.
NativeValue GuardNativeCall(const std::string& where, NativeKind resultKind, const std::function<NativeValue()>& call);

}  // namespace engine
