#pragma once
// A stand-in native class for tests: every static method call is recorded as text
// ("isAdDisabled()", "addAdListener(KivEvents, banner)", maps as "{k=v, ...}"), returns the result set
// for it and may run a side effect (for example send a reply message). Methods not declared are missing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/native/native_class_registry.h"

class RecordingClass {
 public:
  explicit RecordingClass(std::string className);

  // Declares (or redeclares) a method with its result; a void method returns std::monostate.
  RecordingClass& Method(const std::string& name, engine::NativeValue result = {});
  RecordingClass& Omit(const std::string& name);
  // Runs after the call is recorded.
  RecordingClass& Then(const std::string& name, std::function<void(const engine::NativeArgs&)> effect);

  // Registers the class and the platform's String/HashMap stand-ins in the current runtime.
  void Install();

  const std::vector<std::string>& calls() const { return state_->calls; }
  void ClearCalls() { state_->calls.clear(); }

 private:
  struct State {
    std::vector<std::string> calls;
    std::map<std::string, engine::NativeValue> results;
    std::map<std::string, std::function<void(const engine::NativeArgs&)>> effects;
  };
  std::string className_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The methods of the events plugin, with neutral results of the kind the bridge asks for.
RecordingClass EventsPluginStandIn();
// The methods of the analytics plugin (all void).
RecordingClass AnalyticsPluginStandIn();

// Text of one argument as recorded.
std::string ArgText(const engine::NativeValue& v);
