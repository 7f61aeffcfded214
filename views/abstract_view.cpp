#include "views/abstract_view.h"

// The base ignores every value; views that have a model type take it through View<T>.
void AbstractView::SetModel(const ModelValue& value) { (void)value; }
