#include "shell/missing_image_color.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

void MissingImageColor::Awake() {
  auto* image = GetComponent<engine::Image>();
  if (image && !image->sprite) image->color = color;
}
