#pragma once
// A value of any type offered to a view (AbstractView::SetModel). Data assets and other engine objects
// travel as std::shared_ptr and match by their dynamic type, so a PlanetSpaceObject is an
// AbstractSpaceObject and an ArrangeQuestGameData is not a FindQuestGameData. Every other value (records,
// numbers, text) is copied in and matches only its exact type. An empty value (nullptr) matches nothing.
//
//   view->SetModel(ModelValue(planet));                 // std::shared_ptr<PlanetSpaceObject>
//   view->SetModel(ModelValue(record));                 // a SolarSystemInfoContainer, by value
//   if (auto obj = value.As<AbstractSpaceObject>()) ... // std::shared_ptr<AbstractSpaceObject>
//   if (auto* rec = value.As<SolarSystemInfoContainer>()) ...  // const pointer into the value
#include <any>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

template <class T>
inline constexpr bool kIsObjectModel = std::is_base_of_v<engine::Object, T>;

class ModelValue {
 public:
  ModelValue() = default;
  ModelValue(std::nullptr_t) {}
  template <class U>
    requires kIsObjectModel<U>
  explicit ModelValue(std::shared_ptr<U> object) : object_(std::move(object)) {}
  template <class U>
    requires(!kIsObjectModel<std::decay_t<U>> && !std::is_same_v<std::decay_t<U>, ModelValue> &&
             !std::is_same_v<std::decay_t<U>, std::nullptr_t> && !std::is_pointer_v<std::decay_t<U>>)
  explicit ModelValue(U&& value) : value_(std::forward<U>(value)) {}

  bool empty() const { return !object_ && !value_.has_value(); }

  // Objects: the value as a T (derived types included), nullptr otherwise.
  template <class T>
    requires kIsObjectModel<T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(object_);
  }
  // Other values: the value when it is exactly a T, nullptr otherwise.
  template <class T>
    requires(!kIsObjectModel<T>)
  const T* As() const {
    return std::any_cast<T>(&value_);
  }

 private:
  std::shared_ptr<engine::Object> object_;
  std::any value_;
};
