/*
 * Tells the type registry which analytics components and assets content files can name and which
 * of their fields can be set there. The strings are the names content uses, so changing one means
 * changing the content as well. One method is also registered for UI events to call.
 */
#include "services/analytics/analytics_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/bound_event.h"
#include "services/analytics/event_info.h"
#include "services/analytics/event_manager.h"
#include "services/analytics/event_senders.h"
#include "services/analytics/session_data_counter.h"

void RegisterAnalyticsTypes(engine::TypeRegistry& types) {
  using namespace Analytics;
  // Only settings are registered; running state such as currentLevel and currentTimescale is left
  // out.
  types.Component<Tallyon::EventManager>("EventManager")
      .Field("DebugMode", &Tallyon::EventManager::DebugMode)
      .Field("DebugMenu", &Tallyon::EventManager::DebugMenu)
      .Field("HandleController", &Tallyon::EventManager::HandleController)
      .Field("listGenerateEvents", &Tallyon::EventManager::listGenerateEvents);
  // EventInfo is abstract, since Send is pure virtual; it is registered to give the assets below
  // their shared eventName through Base.
  types.Asset<EventInfo>("EventInfo").Field("eventName", &EventInfo::eventName);
  types.Asset<NameInfo>("NameInfo").Base<EventInfo>();
  types.Asset<NameSourceInfo>("NameSourceInfo").Base<EventInfo>().Field("source", &NameSourceInfo::source);
  types.Asset<NameSourceSaveSessionInfo>("NameSourceSaveSessionInfo")
      .Base<EventInfo>()
      .Field("source", &NameSourceSaveSessionInfo::source)
      .Field("showCount", &NameSourceSaveSessionInfo::showCount);
  // Has no source field because its Send reads the source last recorded in PurchaseInfoContainer.
  types.Asset<NameSourceSessionInfo>("NameSourceSessionInfo")
      .Base<EventInfo>()
      .Field("showCount", &NameSourceSessionInfo::showCount);
  types.Asset<EventNameSource>("EventNameSource")
      .Base<EventInfo>()
      .Field("nameSource", &EventNameSource::nameSource)
      .Field("value", &EventNameSource::value);
  types.Component<OnClickEventSender>("OnClickEventSender").Field("eventInfo", &OnClickEventSender::eventInfo);
  types.Component<OnDemandEventSender>("OnDemandEventSender").Field("eventInfo", &OnDemandEventSender::eventInfo);
  types.Component<OnEnableEventSender>("OnEnableEventSender").Field("eventInfo", &OnEnableEventSender::eventInfo);
  types.Component<OnDisableEventSender>("OnDisableEventSender").Field("eventInfo", &OnDisableEventSender::eventInfo);
  types.Component<SessionDataCounter>("SessionDataCounter");
  // Binds by the name "Send", so this string must match the one used by the events that call it.
  engine::BoundMethods::Current().Register<OnDemandEventSender>("Send", &OnDemandEventSender::Send);
}
