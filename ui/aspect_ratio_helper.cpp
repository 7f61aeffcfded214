#include "ui/aspect_ratio_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void AspectRatioHelper::Awake() { Do(); }

void AspectRatioHelper::Do() {
  fitter = GetComponent<engine::AspectRatioFitter>();
  img = GetComponent<engine::Image>();
  engine::Image* image = img.get();
  if (!image || !image->sprite || image->sprite->height() <= 0) return;
  if (!fitter) {
    engine::Debug::LogError("AspectRatioHelper on '" + gameObject()->name() + "' has no AspectRatioFitter on its object.");
    return;
  }
  fitter->aspectRatio = image->sprite->width() / image->sprite->height();
}
