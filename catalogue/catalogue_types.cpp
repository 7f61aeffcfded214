/*
 * Tells the content type registry which catalogue classes and members it can fill. C++ has no
 * reflection, so each class and field name is paired by hand with a type or member pointer, and a
 * member left off these lists stays unknown to the registry. Space objects go in first, then
 * parameters, then the records whose fields refer to both. Space objects and parameters are assets
 * held through shared handles, while records such as SolarSystemInfoContainer are structs held by
 * value in lists.
 */
#include "catalogue/catalogue_types.h"

#include "catalogue/camera_follow_data_container.h"
#include "catalogue/combine_space_object_parameter.h"
#include "catalogue/constallation_button_data.h"
#include "catalogue/cutaway_data_container.h"
#include "catalogue/simply_space_object_parameter.h"
#include "catalogue/solar_system_info_table.h"
#include "catalogue/space_obj_localize_container.h"
#include "catalogue/space_object_levels.h"
#include "catalogue/standart_space_object_parameter.h"
#include "catalogue/temperature_range_space_object_parameter.h"
#include "catalogue/universe_data_container.h"
#include "engine/content/type_registry.h"

namespace {

using engine::TypeRegistry;

// The names rootObject and childrensObjs repeat from level to level, but their types follow the
// member pointers: a star takes a StarsSystemSpaceObject as parent and PlanetSpaceObject children.
// Keep the children arrays registered, because the registry breaks parent-child handle cycles by
// clearing them through ValueCodec's Release.
void RegisterSpaceObjects(TypeRegistry& types) {
  // The shared fields are listed once and the five levels refer to them through Base, so a new
  // field of AbstractSpaceObject needs one entry, not five.
  types.Asset<AbstractSpaceObject>("AbstractSpaceObject")
      .Field("id", &AbstractSpaceObject::id).Field("nameKey", &AbstractSpaceObject::nameKey)
      .Field("infoKey", &AbstractSpaceObject::infoKey).Field("moreInfoKey", &AbstractSpaceObject::moreInfoKey)
      .Field("icon", &AbstractSpaceObject::icon);
  // The parent field here is abstractSpace, of the general base type, so any class of space object
  // fits; the other four levels use a typed rootObject.
  types.Asset<ConstellationSpaceObject>("ConstellationSpaceObject").Base<AbstractSpaceObject>()
      .Field("abstractSpace", &ConstellationSpaceObject::abstractSpace)
      .Field("childrensObjs", &ConstellationSpaceObject::childrensObjs);
  types.Asset<StarsSystemSpaceObject>("StarsSystemSpaceObject").Base<AbstractSpaceObject>()
      .Field("rootObject", &StarsSystemSpaceObject::rootObject)
      .Field("childrensObjs", &StarsSystemSpaceObject::childrensObjs);
  types.Asset<StarSpaceObject>("StarSpaceObject").Base<AbstractSpaceObject>()
      .Field("rootObject", &StarSpaceObject::rootObject).Field("childrensObjs", &StarSpaceObject::childrensObjs);
  types.Asset<PlanetSpaceObject>("PlanetSpaceObject").Base<AbstractSpaceObject>()
      .Field("rootObject", &PlanetSpaceObject::rootObject).Field("childrensObjs", &PlanetSpaceObject::childrensObjs);
  // Children here are StarsSystemSpaceObject entries, so the declared types lead from the last
  // level back to the second.
  types.Asset<SatelliteSpaceObject>("SatelliteSpaceObject").Base<AbstractSpaceObject>()
      .Field("rootObject", &SatelliteSpaceObject::rootObject)
      .Field("childrensObjs", &SatelliteSpaceObject::childrensObjs);
}

// Each kind names BaseParameter as its base, the handle type that ParameterList stores, so one
// list can mix them. The aliases only shorten the member pointers; the registered strings keep the
// full class names.
void RegisterParameters(TypeRegistry& types) {
  using Standart = StandartSpaceObjectParameter;
  using Simply = SimplySpaceObjectParameter;
  using Combine = CombineSpaceObjectParameter;
  using Range = TemperatureRangeSpaceObjectParameter;
  types.Asset<BaseParameter>("BaseParameter").Field("isKeyBold", &BaseParameter::isKeyBold);
  types.Asset<Standart>("StandartSpaceObjectParameter").Base<BaseParameter>()
      .Field("key", &Standart::key).Field("value", &Standart::value)
      .Field("separatorInfo", &Standart::separatorInfo).Field("endStringSymbol", &Standart::endStringSymbol)
      .Field("measuringSystemKey", &Standart::measuringSystemKey).Field("isSwapInfo", &Standart::isSwapInfo)
      .Field("isLocalizeValue", &Standart::isLocalizeValue);
  // key and value are inherited from the AbstractParameter template, which has no entry here, so
  // the concrete class lists them itself.
  types.Asset<Simply>("SimplySpaceObjectParameter").Base<BaseParameter>()
      .Field("key", &Simply::key).Field("value", &Simply::value);
  // value is a list of StandartSpaceObjectParameter handles, not a string as in
  // SimplySpaceObjectParameter, though both are registered under the same name.
  types.Asset<Combine>("CombineSpaceObjectParameter").Base<BaseParameter>()
      .Field("key", &Combine::key).Field("value", &Combine::value)
      .Field("isNewLineAfterHeading", &Combine::isNewLineAfterHeading)
      .Field("endHeadingSymbol", &Combine::endHeadingSymbol);
  types.Asset<Range>("TemperatureRangeSpaceObjectParameter").Base<BaseParameter>()
      .Field("key", &Range::key).Field("fromKey", &Range::fromKey).Field("fromValue", &Range::fromValue)
      .Field("toKey", &Range::toKey).Field("toValue", &Range::toValue)
      .Field("separatorInfoSymbol", &Range::separatorInfoSymbol);
}

void RegisterRecords(TypeRegistry& types) {
  // Registered ahead of SolarSystemInfoTable, whose list holds these records by value.
  types.Struct<SolarSystemInfoContainer>("SolarSystemInfoContainer")
      .Field("objectData", &SolarSystemInfoContainer::objectData)
      .Field("allParameters", &SolarSystemInfoContainer::allParameters)
      .Field("allFacts", &SolarSystemInfoContainer::allFacts);
  types.Struct<UniverseDataContainer>("UniverseDataContainer")
      .Field("rootObj", &UniverseDataContainer::rootObj).Field("prefabElement", &UniverseDataContainer::prefabElement);
  // The two models and layerLabels are Refs to scene objects, unlike data, which is a shared
  // handle to a catalogue object.
  types.Struct<CutawayDataContainer>("CutawayDataContainer")
      .Field("data", &CutawayDataContainer::data).Field("titleKey", &CutawayDataContainer::titleKey)
      .Field("descriptionKey", &CutawayDataContainer::descriptionKey)
      .Field("offsetRotation", &CutawayDataContainer::offsetRotation)
      .Field("defaultModel", &CutawayDataContainer::defaultModel)
      .Field("cutawayModel", &CutawayDataContainer::cutawayModel)
      .Field("layerLabels", &CutawayDataContainer::layerLabels);
  types.Struct<CameraFollowDataContainer>("CameraFollowDataContainer")
      .Field("nameObject", &CameraFollowDataContainer::nameObject).Field("rootData", &CameraFollowDataContainer::rootData)
      .Field("targetObject", &CameraFollowDataContainer::targetObject)
      .Field("distance", &CameraFollowDataContainer::distance).Field("height", &CameraFollowDataContainer::height);
  types.Struct<SpaceObjLocalizeContainer>("SpaceObjLocalizeContainer")
      .Field("data", &SpaceObjLocalizeContainer::data).Field("localizeKey", &SpaceObjLocalizeContainer::localizeKey);
  types.Struct<ConstallationButtonData>("ConstallationButtonData")
      .Field("backGround", &ConstallationButtonData::backGround).Field("icon", &ConstallationButtonData::icon)
      .Field("prefabButton", &ConstallationButtonData::prefabButton)
      .Field("spaceObject", &ConstallationButtonData::spaceObject);
  types.Asset<SolarSystemInfoTable>("SolarSystemInfoTable")
      .Field("allSpaceObjectInfoContainers", &SolarSystemInfoTable::allSpaceObjectInfoContainers);
}

}  // namespace

// The helpers sit in the unnamed namespace, so this is the one function here that other files can
// call.
void RegisterCatalogueTypes(TypeRegistry& types) {
  RegisterSpaceObjects(types);
  RegisterParameters(types);
  RegisterRecords(types);
}
