#include "engine/native/native_class.h"

#include "engine/native/native_object.h"

namespace engine {

std::shared_ptr<NativeClass> NativeClass::ForName(const std::string& className) {
  auto def = NativeClasses().Find(className);
  if (!def) throw NativeException("native class not found: " + className);
  return std::make_shared<NativeClass>(className, std::move(def));
}

NativeValue NativeClass::Invoke(const std::string& method, const NativeArgs& args, NativeKind resultKind) const {
  std::string where = name_ + "." + method;
  auto it = def_->staticMethods.find(method);
  if (it == def_->staticMethods.end())
    throw NativeException(std::string("no static method ") + where + " returning " + NativeKindName(resultKind));
  return GuardNativeCall(where, resultKind, [&] { return it->second(args); });
}

}  // namespace engine
