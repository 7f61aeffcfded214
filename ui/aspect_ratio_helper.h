#pragma once
// Makes the aspect-ratio fitter on its object follow the proportions of the picture its image shows.
#include "engine/core/component.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"

class AspectRatioHelper : public engine::Component {
 public:
  AspectRatioHelper() { wantsUpdate = false; }
  engine::Ref<engine::AspectRatioFitter> fitter;
  engine::Ref<engine::Image> img;

  // Takes the fitter and the image of the object; with a picture, ratio = its width ÷ height.
  void Do();
  void Awake() override;
};
