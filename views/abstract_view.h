#pragma once
// Base of every panel and view component: something a dispatcher can offer any value to. A dispatcher
// offers one value to its list of views in list order; each view takes what is its model type and
// ignores the rest (see View<T>).
//
//   for (auto& v : views) if (v) v->SetModel(ModelValue(selected));
#include "engine/core/component.h"
#include "views/model_value.h"

class AbstractView : public engine::Component {
 public:
  virtual void SetModel(const ModelValue& value);
};
