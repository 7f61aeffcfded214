/*
 * Holds the two bulk operations on the static project values: putting them back to their defaults
 * and copying them into a KivProjectInfo snapshot. ResetForTests writes the same values as the
 * header's initialisers, so the two lists have to change together. The constructor reads the
 * statics as they stand at that moment, loaded or not, and copies _loaded along with them.
 */
#include "services/kiv_project_info_inside.h"

void KivProjectInfoInside::ResetForTests() {
  availableLanguages.clear();
  customQualitySettings.reset();
  bannerMethod.clear();
  bannerPosition = {};
  orientation.clear();
  resolutions.clear();
  disableAutoInterstitial = false;
  crossAd = false;
  app_id = 0;
  balancer_app_id = 0;
  advertisingAtTheStart = true;
  startScreenOpacity = 0.95f;
  enableKivLoggerConsole.reset();
  customCodeDebug.clear();
  debugModeForPlugins.clear();
  interstitialDelay = 60;
  autoInterstitialScenes.reset();
  eventConsole = false;
  consoleAccessCode.clear();
  _loaded = false;
}

// An unset customQualitySettings becomes an empty vector, so a snapshot cannot tell an absent key
// from an empty list. app_id and balancer_app_id are not carried over.
KivProjectInfo::KivProjectInfo()
    : availableLanguages(KivProjectInfoInside::availableLanguages),
      resolutions(KivProjectInfoInside::resolutions),
      bannerMethod(KivProjectInfoInside::bannerMethod),
      bannerPosition(KivProjectInfoInside::bannerPosition),
      orientation(KivProjectInfoInside::orientation),
      customQualitySettings(KivProjectInfoInside::customQualitySettings.value_or(std::vector<CustomQualitySetting>{})),
      disableAutoInterstitial(KivProjectInfoInside::disableAutoInterstitial),
      crossAd(KivProjectInfoInside::crossAd),
      advertisingAtTheStart(KivProjectInfoInside::advertisingAtTheStart),
      startScreenOpacity(KivProjectInfoInside::startScreenOpacity),
      enableKivLoggerConsole(KivProjectInfoInside::enableKivLoggerConsole),
      customCodeDebug(KivProjectInfoInside::customCodeDebug),
      debugModeForPlugins(KivProjectInfoInside::debugModeForPlugins),
      interstitialDelay(KivProjectInfoInside::interstitialDelay),
      autoInterstitialScenes(KivProjectInfoInside::autoInterstitialScenes),
      eventConsole(KivProjectInfoInside::eventConsole),
      _loaded(KivProjectInfoInside::_loaded) {}
