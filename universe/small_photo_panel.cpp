#include "universe/small_photo_panel.h"

#include "engine/core/game_object.h"

namespace {

// The lists start with one handler that does nothing, so raising them needs no check.
void NoPhotoId(int32_t) {}
void NoPhotoSprite(std::shared_ptr<engine::Sprite>) {}

}  // namespace

SmallPhotoPanel::SmallPhotoPanel() {
  OnSelectIdPhoto.Add(&NoPhotoId);
  OnSelectPhotoSprite.Add(&NoPhotoSprite);
}

void SmallPhotoPanel::SetPhoto(const std::shared_ptr<engine::Sprite>& picture, int32_t newid) {
  if (!img) img = gameObject()->GetComponent<engine::Image>();
  if (img) img->sprite = picture;
  id = newid;
}

void SmallPhotoPanel::OnButtonClicked() { OnSelectIdPhoto.Raise(id); }
