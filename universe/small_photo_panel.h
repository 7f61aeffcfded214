#pragma once
// One thumbnail of the gallery strip: a button that reports its place in the gallery when pressed.
//
//   panel->SetPhoto(thumbnail, 2);
//   panel->OnSelectIdPhoto.Add(gallery, &PhotoViewController::ShowBigPhoto);   // a press raises it with 2
#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "shell/abstract_button_view.h"

class SmallPhotoPanel : public AbstractButtonView {
 public:
  SmallPhotoPanel();

  engine::Event<int32_t> OnSelectIdPhoto;
  engine::Event<std::shared_ptr<engine::Sprite>> OnSelectPhotoSprite;  // kept for bindings; never raised
  engine::Ref<engine::Image> img;
  int32_t id = 0;

  void SetPhoto(const std::shared_ptr<engine::Sprite>& picture, int32_t newid);
  void OnButtonClicked() override;

  std::shared_ptr<engine::Sprite> GetPhoto() const { return img ? img->sprite : nullptr; }
  int32_t GetSerialNubmer() const { return id; }
};
