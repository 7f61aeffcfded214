#pragma once
// Notifications of UI controls that content files can bind to methods of scene components, as well as to
// handlers added in code. A content file lists the calls:
//   "onClick": {"calls": [{"target": 12, "method": "OnPress"},
//                         {"targetObject": 7, "method": "SetActive", "argument": "false"}]}
// and each module makes its bindable methods known once, beside its type registration:
//   BoundMethods::Current().Register<ButtonEventControl>("OnPress", &ButtonEventControl::OnPress);
//   BoundMethods::Current().Register<MusicSlider, float>("SetVolume", &MusicSlider::SetVolume);
//
//   BoundEvent<float> onValueChanged;
//   onValueChanged.Add(this, &Panel::OnValue);   // as any Event
//   onValueChanged.Raise(0.5f);                   // bound calls first, then the handlers
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

using BoundValue = std::variant<std::monostate, bool, int, float, std::string>;

struct BoundCall {
  Ref<Component> target;         // the component whose method runs
  Ref<GameObject> targetObject;  // or an object, for the built-in "SetActive"
  std::string method;
  std::string argument;          // fixed argument as text: "true", "3", "0.5", "menu"
  bool passValue = false;        // pass the notification's own value instead of `argument`
};

class BoundMethods : public Service {
 public:
  static BoundMethods& Current();

  template <class T>
  void Register(const std::string& name, void (T::*method)()) {
    methods_[name].push_back([method](Component* c, const BoundCall&, const BoundValue&, std::string*) {
      T* t = dynamic_cast<T*>(c);
      if (!t) return Match::OtherType;
      (t->*method)();
      return Match::Called;
    });
  }
  template <class T, class A>
  void Register(const std::string& name, void (T::*method)(A)) {
    using V = std::decay_t<A>;
    methods_[name].push_back([method](Component* c, const BoundCall& call, const BoundValue& value, std::string* why) {
      T* t = dynamic_cast<T*>(c);
      if (!t) return Match::OtherType;
      V arg{};
      if (!Argument(call, value, &arg, why)) return Match::BadArgument;
      (t->*method)(arg);
      return Match::Called;
    });
  }

  // Runs one call with the notification's value; false (logged) when it cannot run.
  bool Invoke(const BoundCall& call, const BoundValue& value);

 private:
  enum class Match { OtherType, BadArgument, Called };
  using Invoker = std::function<Match(Component*, const BoundCall&, const BoundValue&, std::string* why)>;

  template <class V>
  static bool Argument(const BoundCall& call, const BoundValue& value, V* out, std::string* why) {
    if (call.passValue) {
      if (const V* v = std::get_if<V>(&value)) {
        *out = *v;
        return true;
      }
      *why = "the notification carries no value of the method's argument type";
      return false;
    }
    return Parse(call.argument, out, why);
  }
  static bool Parse(const std::string& text, bool* out, std::string* why);
  static bool Parse(const std::string& text, int* out, std::string* why);
  static bool Parse(const std::string& text, float* out, std::string* why);
  static bool Parse(const std::string& text, std::string* out, std::string* why);

  std::unordered_map<std::string, std::vector<Invoker>> methods_;
};

template <class... Args>
class BoundEvent : public Event<Args...> {
 public:
  std::vector<BoundCall> calls;

  BoundEvent() = default;
  // Copies (Instantiate) take the bound calls only: handlers added in code listen to the original.
  BoundEvent(const BoundEvent& o) : Event<Args...>(), calls(o.calls) {}
  BoundEvent& operator=(const BoundEvent& o) {
    calls = o.calls;
    return *this;
  }

  void Raise(Args... args) const {
    if (!calls.empty()) {
      BoundValue v = ValueOf(args...);
      auto snapshot = calls;
      for (const BoundCall& c : snapshot) BoundMethods::Current().Invoke(c, v);
    }
    Event<Args...>::Raise(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  static BoundValue ValueOf() { return {}; }
  template <class A>
  static BoundValue ValueOf(const A& a) {
    using V = std::decay_t<A>;
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                  std::is_same_v<V, std::string>)
      return BoundValue(a);
    else
      return {};
  }
  template <class A, class B, class... R>
  static BoundValue ValueOf(const A&, const B&, const R&...) { return {}; }
};

}  // namespace engine
