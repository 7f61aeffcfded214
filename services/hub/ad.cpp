#include "services/hub/ad.h"

#include "services/bridge/native_bridge.h"
#include "services/hub/kiv_events.h"

void Ad::EnableCross(bool lockRequired) {
  crossLockRequired = lockRequired;
  if (!KivEvents::currentGameObjectName.empty())
    NativeBridge::EnableCross(KivEvents::currentGameObjectName);
  else
    enableCrossRequired = true;
}

void Ad::OnCrossClicked() {
  if (crossLockRequired && crossIsLocked) return;
  if (crossLockRequired) crossIsLocked = true;
  if (KivEvents::Instance && KivEvents::Instance->DebugMode) KivEvents::logger().Log("Cross clicked event handled");
  CrossClicked.Raise();
}

void Ad::OnFinishDisableAd(bool success) {
  crossIsLocked = false;
  FinishDisableAd.Raise(success);
  disablingAdsIsInProgress = false;
}

bool Ad::Banner::IsAdDisabled() { return NativeBridge::IsAdDisabled(); }
void Ad::Banner::DisableAd() {
  disablingAdsIsInProgress = true;
  NativeBridge::DisableAd(KivEvents::currentGameObjectName);
}
void Ad::Banner::EnableAd() { NativeBridge::EnableAd(KivEvents::currentGameObjectName); }
void Ad::Banner::SetBannerVisible(bool visible) { NativeBridge::SetBannerVisible(visible); }
int Ad::Banner::GetBannerWidth() { return NativeBridge::GetBannerWidth(); }
int Ad::Banner::GetBannerHeight() { return NativeBridge::GetBannerHeight(); }

bool Ad::Interstitial::IsReady() { return NativeBridge::IsInterstitialReady(); }
bool Ad::Interstitial::IsCommercialReady() { return NativeBridge::IsCommercialReady(); }
void Ad::Interstitial::Show() { NativeBridge::ShowInterstitial(); }
bool Ad::Interstitial::setInterstitialDelay(int seconds) { return NativeBridge::setInterstitialDelay(seconds); }
int Ad::Interstitial::getCurrentInterstitialDelay() { return NativeBridge::getCurrentInterstitialDelay(); }
int Ad::Interstitial::TimeAfterInterstitial() { return NativeBridge::TimeAfterInterstitial(); }

bool Ad::RewardedVideo::IsReady() { return NativeBridge::IsRewardedVideoReady(); }
void Ad::RewardedVideo::Show() { NativeBridge::ShowRewardedVideo(); }

void Ad::ResetForTests() {
  Unknown.Clear();
  CrossClicked.Clear();
  FinishDisableAd.Clear();
  FinishEnableAd.Clear();
  enableCrossRequired = crossLockRequired = crossIsLocked = disablingAdsIsInProgress = false;
  for (auto* e : {&Interstitial::Ready, &Interstitial::CommercialReady, &Interstitial::Impression, &Interstitial::Closed,
                  &Interstitial::Unknown, &RewardedVideo::Ready, &RewardedVideo::Impression, &RewardedVideo::Closed,
                  &RewardedVideo::Unknown})
    e->Clear();
  RewardedVideo::Success.Clear();
}
