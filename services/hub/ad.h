#pragma once
// Advertising as the application sees it: typed events raised from the native plugin's replies, and
// calls forwarded to the native bridge. Banner, interstitial and rewarded-video parts are nested.
//
//   Ad::RewardedVideo::Success.Add(this, &Shop::OnReward);   // (int reward)
//   if (Ad::RewardedVideo::IsReady()) Ad::RewardedVideo::Show();
//   Ad::Banner::DisableAd();                                  // answer: Ad::FinishDisableAd(bool)
#include <string>

#include "engine/core/event.h"

struct Ad {
  inline static engine::Event<> Unknown;
  inline static engine::Event<> CrossClicked;
  inline static engine::Event<bool> FinishDisableAd;
  inline static engine::Event<bool> FinishEnableAd;

  inline static bool enableCrossRequired = false;  // a close-mark request waits for the hub's name
  inline static bool crossLockRequired = false;
  inline static bool crossIsLocked = false;
  inline static bool disablingAdsIsInProgress = false;

  // Asks for the banner's close mark; before the hub is initialized the request waits for it.
  static void EnableCross(bool lockRequired);
  static void UnlockCross() { crossIsLocked = false; }
  // Ignored while a required lock is set; otherwise locks (when required) and raises CrossClicked.
  static void OnCrossClicked();
  // Clears the lock, raises FinishDisableAd and ends the disabling in progress.
  static void OnFinishDisableAd(bool success);
  static void OnFinishEnableAd(bool success) { FinishEnableAd.Raise(success); }
  static void OnAdUnknownEvent() { Unknown.Raise(); }

  struct Banner {
    static bool IsAdDisabled();
    static void DisableAd();
    static void EnableAd();
    static void SetBannerVisible(bool visible);
    static int GetBannerWidth();   // pixels, 0 when the plugin reports none
    static int GetBannerHeight();
  };

  struct Interstitial {
    inline static engine::Event<> Ready;
    inline static engine::Event<> CommercialReady;
    inline static engine::Event<> Impression;
    inline static engine::Event<> Closed;
    inline static engine::Event<> Unknown;

    static bool IsReady();
    static bool IsCommercialReady();
    static void Show();
    static bool setInterstitialDelay(int seconds);
    static int getCurrentInterstitialDelay();
    static int TimeAfterInterstitial();
  };

  struct RewardedVideo {
    inline static engine::Event<> Ready;
    inline static engine::Event<> Impression;
    inline static engine::Event<int> Success;
    inline static engine::Event<> Closed;
    inline static engine::Event<> Unknown;

    static bool IsReady();
    static void Show();
  };

  // Handlers and flags back to their start.
  static void ResetForTests();
};
