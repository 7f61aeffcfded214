#include "universe/universe_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/bound_event.h"
#include "solar/solar_system_info_view.h"
#include "universe/big_photo_view_controller.h"
#include "universe/photo_container.h"
#include "universe/photo_view_controller.h"
#include "universe/selected_obj_btn_view.h"
#include "universe/small_photo_panel.h"
#include "universe/space_object_cutaway_view.h"
#include "universe/swipe_image.h"
#include "universe/ui_position_container.h"
#include "universe/universe_select_obj_event.h"

namespace {

// The object detail panels: the cutaway tab, the photo gallery, its viewer and the swipe over it.
void RegisterDetailTypes(engine::TypeRegistry& types) {
  using Cutaway = SpaceObjectCutawayView;
  types.Component<Cutaway>("SpaceObjectCutawayView").Base<SolarSystemInfoView>()
      .Field("titleText", &Cutaway::titleText).Field("desciptionText", &Cutaway::desciptionText)
      .Field("cutawayBtnOpen", &Cutaway::cutawayBtnOpen).Field("cutawayBtnHide", &Cutaway::cutawayBtnHide)
      .Field("cutawayPanel", &Cutaway::cutawayPanel)
      .Field("cutawayDataContainers", &Cutaway::cutawayDataContainers);
  types.Struct<PhotoContainer>("PhotoContainer")
      .Field("name", &PhotoContainer::name).Field("data", &PhotoContainer::data)
      .Field("photos", &PhotoContainer::photos);
  using Gallery = PhotoViewController;
  types.Component<Gallery>("PhotoViewController")
      .Field("onOpenPanel", &Gallery::onOpenPanel).Field("onHidePanel", &Gallery::onHidePanel)
      .Field("allPhotoData", &Gallery::allPhotoData).Field("view", &Gallery::view)
      .Field("rootRect", &Gallery::rootRect).Field("photoViewPrefab", &Gallery::photoViewPrefab)
      .Field("photoBtn", &Gallery::photoBtn).Field("bigPhotoViewController", &Gallery::bigPhotoViewController);
  types.Component<SmallPhotoPanel>("SmallPhotoPanel").Base<AbstractButtonView>()
      .Field("img", &SmallPhotoPanel::img).Field("id", &SmallPhotoPanel::id);
  using Viewer = BigPhotoViewController;
  types.Component<Viewer>("BigPhotoViewController")
      .Field("view", &Viewer::view).Field("photoView", &Viewer::photoView);
  types.Component<SwipeImage>("SwipeImage")
      .Field("eventHorizontal", &SwipeImage::eventHorizontal).Field("eventVertical", &SwipeImage::eventVertical);
}

void RegisterDetailMethods() {
  engine::BoundMethods& m = engine::BoundMethods::Current();
  m.Register<SpaceObjectCutawayView>("ShowInfo", &SpaceObjectCutawayView::ShowInfo);
  m.Register<SpaceObjectCutawayView>("HideInfo", &SpaceObjectCutawayView::HideInfo);
  m.Register<PhotoViewController>("OpenPanel", &PhotoViewController::OpenPanel);
  m.Register<PhotoViewController>("ClosePanel", &PhotoViewController::ClosePanel);
  m.Register<PhotoViewController, bool>("EnableTargetBtn", &PhotoViewController::EnableTargetBtn);
  m.Register<BigPhotoViewController>("NextPhoto", &BigPhotoViewController::NextPhoto);
  m.Register<BigPhotoViewController>("PreviousPhoto", &BigPhotoViewController::PreviousPhoto);
  m.Register<BigPhotoViewController>("ClosePanel", &BigPhotoViewController::ClosePanel);
  m.Register<BigPhotoViewController, bool>("OnSwipeHorizontal", &BigPhotoViewController::OnSwipeHorizontal);
}

}  // namespace

void RegisterUniverseTypes(engine::TypeRegistry& types) {
  RegisterDetailTypes(types);
  RegisterDetailMethods();
  types.Asset<UniverseSelectObjEvent>("UniverseSelectObjEvent").Field("description", &UniverseSelectObjEvent::description);
  types.Struct<UIPositionContainer>("UIPositionContainer")
      .Field("startPosition", &UIPositionContainer::startPosition)
      .Field("targePosition", &UIPositionContainer::targePosition);
  types.Component<SelectedObjBtnView>("SelectedObjBtnView").Base<AbstractButtonView>()
      .Field("objectEvent", &SelectedObjBtnView::objectEvent).Field("objectData", &SelectedObjBtnView::objectData)
      .Field("nameObject", &SelectedObjBtnView::nameObject).Field("iconElement", &SelectedObjBtnView::iconElement)
      .Field("placeKey", &SelectedObjBtnView::placeKey);
}
