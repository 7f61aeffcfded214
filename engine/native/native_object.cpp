#include "engine/native/native_object.h"

namespace engine {

NativeValue GuardNativeCall(const std::string& where, NativeKind resultKind, const std::function<NativeValue()>& call) {
  NativeValue result;
  try {
    result = call();
  } catch (const NativeException&) {
    throw;
  } catch (const std::exception& e) {
    throw NativeException(where + " threw: " + e.what());
  } catch (...) {
    // Native code may throw anything; whatever it is must not get past the bridges.
    throw NativeException(where + " threw a non-standard exception");
  }
  // The platform resolves a method by its whole signature, so a result of another kind means the
  // method asked for does not exist.
  if (KindOf(result) != resultKind)
    throw NativeException("no method " + where + " returning " + NativeKindName(resultKind) + " (it returns " +
                          NativeKindName(KindOf(result)) + ")");
  return result;
}

NativeObjectRef NativeObject::New(const std::string& className, const NativeArgs& args) {
  auto def = NativeClasses().Find(className);
  if (!def) throw NativeException("native class not found: " + className);
  if (!def->construct) throw NativeException("native class cannot be instantiated: " + className);
  std::shared_ptr<NativeInstance> inst;
  try {
    inst = def->construct(args);
  } catch (const NativeException&) {
    throw;
  } catch (const std::exception& e) {
    throw NativeException("new " + className + " threw: " + e.what());
  } catch (...) {
    throw NativeException("new " + className + " threw a non-standard exception");
  }
  if (!inst) throw NativeException("new " + className + " made no instance");
  return std::make_shared<NativeObject>(className, std::move(inst));
}

NativeValue NativeObject::Invoke(const std::string& method, const NativeArgs& args, NativeKind resultKind) const {
  return GuardNativeCall(className_ + "." + method, resultKind, [&] { return instance_->Invoke(method, args); });
}

}  // namespace engine
