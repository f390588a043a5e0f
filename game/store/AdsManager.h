#pragma once
// The game's single gateway to the ad SDK, and the host of the connectivity monitor.
//
// Lifetime: the first ad manager becomes Instance and survives scene loads; a later one
// destroys its own object at once. When it starts it subscribes to the SDK's initialized
// callback, hands sdkKey to the SDK and starts the background connectivity check; it does not
// initialize the SDK, InitializeAds() does (call it once the manager has started). Every
// successful initialization sets up the formats (their SDK handlers subscribed once) and loads
// the ones not loaded. When destroyed it unsubscribes every SDK handler it subscribed.
//
// Settings: Awake reads settings.json's "ads" section into the SDK; sdkKey and the ad-unit
// fields still holding kPlaceholder take the file's "sdkKey" and "adUnits" values.
//
// Sections: fields, ad operations, connectivity, engine events, internals.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "packages/ads/AdCallbackData.h"
#include "packages/ads/AdFormat.h"

namespace kage {

class AdsManager : public Behaviour {
  public:
    static constexpr std::string_view kPlaceholder = "unset";

    // ---- fields ----
    static inline Ref<AdsManager> Instance;
    std::string sdkKey{kPlaceholder};
    std::string appOpenAdUnitId{kPlaceholder};
    std::string bannerAdUnitId{kPlaceholder};
    std::string interstitialAdUnitId{kPlaceholder};
    std::string rewardedAdUnitId{kPlaceholder};
    std::string mrecAdUnitId{kPlaceholder};
    ScreenAnchor mrecPosition = ScreenAnchor::TopLeft;
    Event<> OnUserEarnedRewardEvent;        // a rewarded video granted its reward
    Event<> OnNoVideoAvailableEvent;        // a rewarded video was asked for and none was ready
    Event<> OnVideoLoadedButNoRewardEvent;  // a rewarded video closed without its reward
    bool isBannerAdLoaded = false;
    bool isMRecAdLoaded = false;
    float checkInterval = 5;  // game seconds between two background connectivity checks
    // Raised with the new state when the background check sees a change.
    static inline Event<bool> OnInternetStatusChanged;

    // ---- ad operations ----
    // Asks the SDK to initialize; it answers on a later frame.
    void InitializeAds();
    void LoadAppOpenAd();
    void ShowAppOpenAdIfReady();
    void ShowBannerAd();
    void HideBannerAd();
    void ShowInterstitialAdIfReady();
    // With nothing ready, OnNoVideoAvailableEvent is raised before this returns.
    void ShowRewardedAdIfReady();
    void ShowMRecAd();
    void HideMRecAd();
    void ShowDebugger();

    // ---- connectivity ----
    // Tests reachability now and calls callback(result) before returning.
    void IsInternetAvailable(std::function<void(bool)> callback);

    // ---- engine events ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // ---- internals ----
    bool lastKnownStatus = false;
    bool isAppOpenAdsInitialized = false;
    bool isBannerAdsInitialized = false;
    bool isInterstitialAdsInitialized = false;
    bool isRewardedAdsInitialized = false;
    bool isMRecAdsInitialized = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool userHasEarnedReward = false;
    std::vector<std::function<void()>> unsubscribers_;

    void ApplySettings();
    [[nodiscard]] bool CheckInternetAvailability() const;
    Routine CheckInternetRoutine();

    void OnSdkInitialized(bool success);
    void SetUpAppOpen();
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpMRec();
    void LoadBannerAd();
    void LoadInterstitial();
    void LoadRewardedAd();
    void TrackAdRevenue(const AdInfo& adInfo);

    void OnAppOpenLoaded(const AdInfo& adInfo);
    void OnAppOpenLoadFailed(const std::string& adUnitId, const AdError& error);
    void OnAppOpenHidden(const AdInfo& adInfo);
    void OnBannerLoaded(const AdInfo& adInfo);
    void OnBannerLoadFailed(const std::string& adUnitId, const AdError& error);
    void OnBannerRevenuePaid(const AdInfo& adInfo);
    void OnInterstitialLoaded(const AdInfo& adInfo);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const AdError& error);
    void OnInterstitialDisplayFailed(const AdError& error, const AdInfo& adInfo);
    void OnInterstitialHidden(const AdInfo& adInfo);
    void OnInterstitialRevenuePaid(const AdInfo& adInfo);
    void OnRewardedLoaded(const AdInfo& adInfo);
    void OnRewardedLoadFailed(const std::string& adUnitId, const AdError& error);
    void OnRewardedDisplayFailed(const AdError& error, const AdInfo& adInfo);
    void OnRewardedReceivedReward(const AdReward& reward, const AdInfo& adInfo);
    void OnRewardedHidden(const AdInfo& adInfo);
    void OnRewardedRevenuePaid(const AdInfo& adInfo);
    void OnMRecLoaded(const AdInfo& adInfo);
    void OnMRecLoadFailed(const std::string& adUnitId, const AdError& error);
    void OnMRecRevenuePaid(const AdInfo& adInfo);

    // Adds a handler that outlives nothing: it checks this manager still exists, and
    // OnDestroy removes it.
    template <class... Args>
    void Subscribe(Event<Args...>& event, void (AdsManager::*handler)(Args...));
};

}  // namespace kage
