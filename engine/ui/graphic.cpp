#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return AsRect(transform()); }

}  // namespace engine
