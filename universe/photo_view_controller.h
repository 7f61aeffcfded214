#pragma once
// The photo gallery of the current object: a strip of thumbnails, one per photo, that opens the
// full-size viewer at the pressed one. Its button shows only for an object with at least one photo; an
// object without photos leaves the thumbnails as they were but hides the button and an open strip.
//
//   gallery->SetModel(ModelValue(earth));   // the strip is rebuilt from Earth's PhotoContainer
//   gallery->OpenPanel();                   // bound to photoBtn
//   // a press on the third thumbnail: bigPhotoViewController->OpenPanel(2, *container)
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/abstract_space_object.h"
#include "engine/content/template_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/bound_event.h"
#include "engine/ui/rect_transform.h"
#include "universe/big_photo_view_controller.h"
#include "universe/photo_container.h"
#include "universe/small_photo_panel.h"
#include "views/view.h"

class PhotoViewController : public View<AbstractSpaceObject> {
 public:
  PhotoViewController() { wantsUpdate = false; }

  engine::BoundEvent<> onOpenPanel;
  engine::BoundEvent<> onHidePanel;
  std::vector<PhotoContainer> allPhotoData;
  engine::Ref<engine::GameObject> view;
  engine::Ref<engine::RectTransform> rootRect;
  engine::TemplateRef photoViewPrefab;  // its root carries a SmallPhotoPanel
  engine::Ref<engine::GameObject> photoBtn;
  engine::Ref<BigPhotoViewController> bigPhotoViewController;
  std::vector<engine::Ref<engine::GameObject>> photoViews;
  std::optional<PhotoContainer> container;

  using View::SetModel;
  void SetModel(const std::shared_ptr<AbstractSpaceObject>& object) override;

  void Init();
  void EnableTargetBtn(bool status);
  void CreatePhoto();
  void ClearPanel();
  void ShowBigPhoto(int32_t id);
  void OpenPanel();
  void ClosePanel();

  void OnDestroy() override;
};
