#pragma once
// The native classes a runtime can call, by fully qualified class name. On desktop nothing is
// registered, so every native call fails (and its caller contains the failure); tests and simulations
// register stand-ins that behave like the platform's classes.
//
//   engine::NativeClassDef def;
//   def.staticMethods["isAdDisabled"] = [](const NativeArgs&) { return NativeValue(true); };
//   engine::NativeClasses().Register("com.example.Plugin", std::move(def));
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/native/native_value.h"

namespace engine {

// An instance of a native class (what a native object handle points at).
class NativeInstance {
 public:
  virtual ~NativeInstance() = default;
  // Runs an instance method; throws NativeException when the method does not exist.
  virtual NativeValue Invoke(const std::string& method, const NativeArgs& args) = 0;
  // The text of an instance that is a platform string; nullptr for other objects.
  virtual const std::string* Text() const { return nullptr; }
};

using NativeMethod = std::function<NativeValue(const NativeArgs& args)>;
using NativeConstructor = std::function<std::shared_ptr<NativeInstance>(const NativeArgs& args)>;

// A registered class: its static methods and, when instances can be made, a constructor.
struct NativeClassDef {
  std::map<std::string, NativeMethod> staticMethods;
  NativeConstructor construct;  // empty: the class cannot be instantiated
};

class NativeClassRegistry : public Service {
 public:
  void Register(const std::string& className, NativeClassDef def);
  void Unregister(const std::string& className);
  // The class, or nullptr; counts the lookup (a class handle is one lookup).
  std::shared_ptr<const NativeClassDef> Find(const std::string& className);
  // How often Find was asked for `className` (tests check that handles are reused).
  int LookupCount(const std::string& className) const;

 private:
  std::map<std::string, std::shared_ptr<const NativeClassDef>> classes_;
  std::map<std::string, int> lookups_;
};

// The current runtime's registry.
NativeClassRegistry& NativeClasses();

}  // namespace engine
