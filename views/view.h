#pragma once
// A view over models of type T. Offered any value, it first lets go of the model it holds (UnsetModel),
// then takes the value when it is a T (SetModel(T)) and otherwise stays without a model.
//
//   class PlanetPanel : public View<AbstractSpaceObject> {
//    public:
//     using View::SetModel;                                   // keep the generic overload visible
//     void SetModel(const std::shared_ptr<AbstractSpaceObject>& m) override { View::SetModel(m); Refresh(); }
//   };
//
// Data assets (T derived from engine::Object) are held as std::shared_ptr<T>; other models (records)
// are held by value in a std::optional<T>. Either way `if (model)` tests for one and `model->` reads it.
#include <memory>
#include <optional>
#include <type_traits>

#include "views/abstract_view.h"
#include "views/model_value.h"

template <class T>
using ModelHolder = std::conditional_t<kIsObjectModel<T>, std::shared_ptr<T>, std::optional<T>>;
// How SetModel/UnsetModel receive a model.
template <class T>
using ModelParam = std::conditional_t<kIsObjectModel<T>, const std::shared_ptr<T>&, const T&>;

template <class T>
class View : public AbstractView {
 public:
  ModelHolder<T> model{};

  void SetModel(const ModelValue& value) override {
    // A copy, so UnsetModel may clear `model` while it still reads its argument.
    ModelHolder<T> current = model;
    if (current) UnsetModel(Param(current));
    auto offered = value.template As<T>();
    if (offered) SetModel(Param(offered));
  }
  virtual void SetModel(ModelParam<T> value) { model = value; }
  virtual void UnsetModel(ModelParam<T> value) {
    (void)value;
    model = ModelHolder<T>{};
  }

 private:
  static ModelParam<T> Param(const std::shared_ptr<T>& m)
    requires kIsObjectModel<T>
  {
    return m;
  }
  template <class H>
  static ModelParam<T> Param(const H& m)
    requires(!kIsObjectModel<T>)
  {
    return *m;
  }
};
