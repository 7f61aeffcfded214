#include "universe/universe_types.h"

#include "engine/content/type_registry.h"
#include "universe/selected_obj_btn_view.h"
#include "universe/ui_position_container.h"
#include "universe/universe_select_obj_event.h"

void RegisterUniverseTypes(engine::TypeRegistry& types) {
  types.Asset<UniverseSelectObjEvent>("UniverseSelectObjEvent").Field("description", &UniverseSelectObjEvent::description);
  types.Struct<UIPositionContainer>("UIPositionContainer")
      .Field("startPosition", &UIPositionContainer::startPosition)
      .Field("targePosition", &UIPositionContainer::targePosition);
  types.Component<SelectedObjBtnView>("SelectedObjBtnView").Base<AbstractButtonView>()
      .Field("objectEvent", &SelectedObjBtnView::objectEvent).Field("objectData", &SelectedObjBtnView::objectData)
      .Field("nameObject", &SelectedObjBtnView::nameObject).Field("iconElement", &SelectedObjBtnView::iconElement)
      .Field("placeKey", &SelectedObjBtnView::placeKey);
}
