/*
 * Runs calls that content describes by method name. BoundEvent::Raise passes each call to Invoke,
 * which handles SetActive itself and otherwise tries the invokers that Register stored under the
 * name. Fixed arguments arrive as text and go through the Parse overload for the parameter's type;
 * a failure fills `why`, which Invoke logs with the object's name.
 */
#include "engine/ui/bound_event.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

BoundMethods& BoundMethods::Current() { return Runtime::Current().GetService<BoundMethods>(); }

bool BoundMethods::Parse(const std::string& text, bool* out, std::string* why) {
  if (text == "true" || text == "True" || text == "1") return *out = true, true;
  // Empty text counts as false here, whereas the number overloads reject it.
  if (text == "false" || text == "False" || text == "0" || text.empty()) return *out = false, true;
  *why = "argument '" + text + "' is not true or false";
  return false;
}

bool BoundMethods::Parse(const std::string& text, int* out, std::string* why) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // The whole text must be consumed, so "12px" fails. Empty text needs its own test, because the
  // end pointer would then already be at the terminator.
  if (text.empty() || *end != '\0') {
    *why = "argument '" + text + "' is not a whole number";
    return false;
  }
  *out = int(v);
  return true;
}

bool BoundMethods::Parse(const std::string& text, float* out, std::string* why) {
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  if (text.empty() || *end != '\0') {
    *why = "argument '" + text + "' is not a number";
    return false;
  }
  *out = v;
  return true;
}

bool BoundMethods::Parse(const std::string& text, std::string* out, std::string*) {
  *out = text;
  return true;
}

bool BoundMethods::Invoke(const BoundCall& call, const BoundValue& value) {
  std::string why;
  GameObject* object = call.targetObject.get();
  Component* target = call.target.get();
  // Handled before the lookup, so a method registered as "SetActive" is not reached while a target
  // exists. With both targets set, the object wins over the component's owner.
  if (call.method == "SetActive" && (object || target)) {
    GameObject* go = object ? object : target->gameObject();
    bool on = false;
    if (!Argument(call, value, &on, &why)) {
      Debug::LogError("Bound call SetActive on '" + go->name() + "': " + why);
      return false;
    }
    go->SetActive(on);
    return true;
  }
  if (!target) {
    Debug::LogWarning("Bound call '" + call.method + "': its target component no longer exists.");
    return false;
  }
  auto it = methods_.find(call.method);
  if (it != methods_.end()) {
    // Several component types may register the same name. Each invoker checks the type with
    // dynamic_cast, and OtherType moves on to the next; the first match decides, even when its
    // argument is bad.
    for (const Invoker& inv : it->second) {
      Match m = Match::OtherType;
      try {
        m = inv(target, call, value, &why);
      } catch (const std::exception& e) {
        // Caught here so that one throwing method does not keep the event's remaining calls and
        // handlers from running.
        Debug::LogException("Bound call " + target->typeName() + "." + call.method + " on '" +
                            target->gameObject()->name() + "' failed: " + e.what());
        return false;
      }
      if (m == Match::Called) return true;
      if (m == Match::BadArgument) {
        Debug::LogError("Bound call " + target->typeName() + "." + call.method + " on '" +
                        target->gameObject()->name() + "': " + why);
        return false;
      }
    }
  }
  // Reached when the name is unknown or when each invoker under it answered OtherType.
  Debug::LogError("Bound call: " + target->typeName() + " on '" + target->gameObject()->name() +
                  "' has no bindable method '" + call.method + "'.");
  return false;
}

}  // namespace engine
