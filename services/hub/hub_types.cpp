#include "services/hub/hub_types.h"

#include "engine/content/type_registry.h"
#include "services/hub/alert_view.h"
#include "services/hub/button_internet_check.h"
#include "services/hub/kiv_events.h"
#include "services/hub/privacy_button.h"

void RegisterHubTypes(engine::TypeRegistry& types) {
  types.Component<KivEvents>("KivEvents")
      .Field("autoInterstitialScenes", &KivEvents::autoInterstitialScenes)
      .Field("DebugMode", &KivEvents::DebugMode)
      .Field("DebugMenu", &KivEvents::DebugMenu)
      .Field("HandleController", &KivEvents::HandleController)
      .Field("AutoInterstitial", &KivEvents::AutoInterstitial)
      .Field("CrossAd", &KivEvents::CrossAd)
      .Field("AdAtStart", &KivEvents::AdAtStart)
      .Field("StartScreenOpacity", &KivEvents::StartScreenOpacity)
      .Field("InterstitialDelay", &KivEvents::InterstitialDelay)
      .Field("AutoPause", &KivEvents::AutoPause);
  types.Enum<NotificationType>("NotificationType",
                               {{"NoInternet", NotificationType::NoInternet}, {"Load", NotificationType::Load}});
  types.Component<Notification>("Notification").Field("type", &Notification::type);
  types.Component<AlertView>("AlertView")
      .Base<Notification>()
      .Field("WindowNoConnection", &AlertView::WindowNoConnection)
      .Field("timeClose", &AlertView::timeClose);
  types.Component<PrivacyButton>("PrivacyButton");
  types.Component<ButtonInternetCheck>("ButtonInternetCheck");
}
