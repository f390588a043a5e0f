/*
 * Runs the game's ads on top of the ad SDK: one instance survives scene changes, loads five ad
 * formats, shows them on request and reports revenue to analytics. Awake fills the ids from the
 * settings, Start subscribes to the SDK's start-up event and sets the account key, and
 * InitializeAds then starts the SDK. A successful start sets up each format, which subscribes its
 * handlers once and asks for the first ad. From then on the SDK's events drive the cycle, with
 * full-screen formats loading again after closing. A separate routine polls connectivity.
 */
#include "game/store/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/profile/GameSettings.h"
#include "engine/scene/SceneManager.h"
#include "game/missions/AnalyticsManager.h"
#include "packages/ads/AdSdk.h"
#include "packages/ads/AdSdkSettings.h"

namespace kage {
namespace {

constexpr int kMaxRetryExponent = 6;  // back-off tops out at 2^6 = 64 s

// Doubles the wait with each failed attempt and stops growing at the cap: attempt 1 waits 2 s,
// attempt 3 waits 8 s, and attempts 6 and 9 both wait 64 s. Callers raise their counter before
// asking, so the 1 s of attempt 0 does not occur.
float RetryDelaySeconds(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, attempt)));
}

std::string ErrorCodeText(const AdError& error) {
    return std::string(AdErrorCodeName(error.code));
}

// A field still at its placeholder takes the settings value.
void FillPlaceholder(std::string& field, const nlohmann::json& section, const char* key) {
    // An id already set to something else wins over the settings file.
    if (field != AdsManager::kPlaceholder) return;
    auto it = section.find(key);
    // A missing key or a value that is not a string leaves the placeholder in place instead of
    // throwing from get.
    if (it != section.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

// Connects an SDK event to a member function and queues the matching removal for OnDestroy. Args
// is deduced from the event and the handler together, so a handler must declare exactly the
// event's parameter types, including const and references, or the call does not compile.
template <class... Args>
void AdsManager::Subscribe(Event<Args...>& event, void (AdsManager::*handler)(Args...)) {
    Ref<AdsManager> self(this);
    // The listener holds a Ref instead of a raw pointer and resolves it on each event, so the
    // handler is skipped when the Ref yields null.
    ListenerToken token = event.Add([self, handler](Args... args) {
        if (AdsManager* manager = self.get()) (manager->*handler)(args...);
    });
    // Event and token are bundled into a plain callable, which lets one list hold events with
    // different signatures. The event is captured by reference and therefore has to outlive this
    // manager.
    unsubscribers_.push_back([&event, token] { event.Remove(token); });
}

// ---- engine events ----

void AdsManager::Awake() {
    // A second manager, for example from loading its scene again, removes its own object and
    // leaves the first one with its loaded ads and subscriptions in charge.
    if (Instance && Instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
    SceneManager::DontDestroyOnLoad(gameObject());
    // Has to happen here, before Start hands sdkKey to the SDK and before any load uses a unit id.
    ApplySettings();
}

void AdsManager::ApplySettings() {
    const nlohmann::json& ads = GameSettings::Section("ads");
    if (ads.empty()) return;
    AdSdk::Configure(AdSdkSettings::FromJson(ads));
    // Done before the ad unit check, so a section without "adUnits" still supplies the account
    // key.
    FillPlaceholder(sdkKey, ads, "sdkKey");
    auto units = ads.find("adUnits");
    if (units == ads.end() || !units->is_object()) return;
    FillPlaceholder(appOpenAdUnitId, *units, "app_open");
    FillPlaceholder(bannerAdUnitId, *units, "banner");
    FillPlaceholder(interstitialAdUnitId, *units, "interstitial");
    FillPlaceholder(rewardedAdUnitId, *units, "rewarded");
    FillPlaceholder(mrecAdUnitId, *units, "mrec");
}

void AdsManager::Start() {
    // A duplicate made before the first frame starts before its destruction comes due.
    if (Instance.get() != this) return;
    // Subscribing comes before anything can call InitializeAds through a started manager, so the
    // result of the start-up is not missed.
    Subscribe(AdSdk::onInitialized, &AdsManager::OnSdkInitialized);
    AdSdk::SetAccountKey(sdkKey);
    StartCoroutine(CheckInternetRoutine());
}

void AdsManager::OnDestroy() {
    // Drops the listeners from the SDK's events, which do not belong to this object. For a
    // duplicate the list is empty, because its Start returned before subscribing.
    for (auto& unsubscribe : unsubscribers_) unsubscribe();
    unsubscribers_.clear();
}

// ---- connectivity ----

void AdsManager::IsInternetAvailable(std::function<void(bool)> callback) {
    if (callback) callback(CheckInternetAvailability());
}

bool AdsManager::CheckInternetAvailability() const {
    using platform::NetworkReachability;
    // Carrier data and local network both count as online. This reports a usable connection type
    // and sends no request, so it does not prove that a server can be reached.
    const NetworkReachability reachability = Application::internetReachability();
    return reachability == NetworkReachability::ReachableViaCarrierDataNetwork ||
           reachability == NetworkReachability::ReachableViaLocalAreaNetwork;
}

Routine AdsManager::CheckInternetRoutine() {
    for (;;) {
        // Waiting comes first, so the first check happens one interval after Start. The wait also
        // hands control back to the engine on each pass, without which the endless loop would
        // block.
        co_await WaitForSeconds(checkInterval);
        const bool status = CheckInternetAvailability();
        if (status == lastKnownStatus) continue;
        // Stored before the event goes out, so a listener that reads lastKnownStatus sees the new
        // state. Only changes are announced: online, online, offline causes a single call for the
        // last step.
        lastKnownStatus = status;
        OnInternetStatusChanged.Invoke(status);
        Debug::Log("Mode Changed");
    }
}

// ---- set-up ----

void AdsManager::InitializeAds() {
    // Returns without setting up any format; that work waits for OnSdkInitialized to report
    // success.
    AdSdk::Initialize();
}

void AdsManager::OnSdkInitialized(bool success) {
    if (!success) {
        Debug::LogError("Ad SDK was not initialized");
        return;
    }
    SetUpAppOpen();
    SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
    SetUpMRec();
    Debug::Log("Ad SDK initialized");
}

void AdsManager::SetUpAppOpen() {
    // The flag limits subscribing to the first call. If the SDK reported its start twice, a second
    // set of listeners would handle each event twice, while asking for the load again below does
    // no harm. The other formats use the same guard.
    if (!isAppOpenAdsInitialized) {
        isAppOpenAdsInitialized = true;
        AdCallbacks& sdk = AdSdk::Callbacks(AdFormat::AppOpen);
        Subscribe(sdk.onLoaded, &AdsManager::OnAppOpenLoaded);
        Subscribe(sdk.onLoadFailed, &AdsManager::OnAppOpenLoadFailed);
        Subscribe(sdk.onClosed, &AdsManager::OnAppOpenHidden);
    }
    LoadAppOpenAd();
}

void AdsManager::SetUpBanner() {
    if (!isBannerAdsInitialized) {
        isBannerAdsInitialized = true;
        AdCallbacks& sdk = AdSdk::Callbacks(AdFormat::Banner);
        Subscribe(sdk.onLoaded, &AdsManager::OnBannerLoaded);
        Subscribe(sdk.onLoadFailed, &AdsManager::OnBannerLoadFailed);
        Subscribe(sdk.onRevenuePaid, &AdsManager::OnBannerRevenuePaid);
    }
    LoadBannerAd();
}

void AdsManager::SetUpInterstitial() {
    if (!isInterstitialAdsInitialized) {
        isInterstitialAdsInitialized = true;
        AdCallbacks& sdk = AdSdk::Callbacks(AdFormat::Interstitial);
        Subscribe(sdk.onLoaded, &AdsManager::OnInterstitialLoaded);
        Subscribe(sdk.onLoadFailed, &AdsManager::OnInterstitialLoadFailed);
        Subscribe(sdk.onShowFailed, &AdsManager::OnInterstitialDisplayFailed);
        Subscribe(sdk.onClosed, &AdsManager::OnInterstitialHidden);
        Subscribe(sdk.onRevenuePaid, &AdsManager::OnInterstitialRevenuePaid);
    }
    LoadInterstitial();
}

void AdsManager::SetUpRewarded() {
    if (!isRewardedAdsInitialized) {
        isRewardedAdsInitialized = true;
        AdCallbacks& sdk = AdSdk::Callbacks(AdFormat::Rewarded);
        Subscribe(sdk.onLoaded, &AdsManager::OnRewardedLoaded);
        Subscribe(sdk.onLoadFailed, &AdsManager::OnRewardedLoadFailed);
        Subscribe(sdk.onShowFailed, &AdsManager::OnRewardedDisplayFailed);
        Subscribe(sdk.onRewardEarned, &AdsManager::OnRewardedReceivedReward);
        Subscribe(sdk.onClosed, &AdsManager::OnRewardedHidden);
        Subscribe(sdk.onRevenuePaid, &AdsManager::OnRewardedRevenuePaid);
    }
    LoadRewardedAd();
}

void AdsManager::SetUpMRec() {
    if (!isMRecAdsInitialized) {
        isMRecAdsInitialized = true;
        AdCallbacks& sdk = AdSdk::Callbacks(AdFormat::MRec);
        Subscribe(sdk.onLoaded, &AdsManager::OnMRecLoaded);
        Subscribe(sdk.onLoadFailed, &AdsManager::OnMRecLoadFailed);
        Subscribe(sdk.onRevenuePaid, &AdsManager::OnMRecRevenuePaid);
    }
    // Full-screen formats ask the SDK whether an ad is ready; the banner and the MREC rely on a
    // flag kept by their own handlers. Returning here avoids creating a second view over one that
    // has loaded.
    if (isMRecAdLoaded) {
        Debug::Log("MREC Ad is already Loaded");
        return;
    }
    AdSdk::CreateView(AdFormat::MRec, mrecAdUnitId, mrecPosition);
}

// ---- loads and shows ----

void AdsManager::LoadAppOpenAd() {
    if (AdSdk::IsReady(AdFormat::AppOpen, appOpenAdUnitId)) {
        Debug::Log("AppOpen Ad is already Loaded");
        return;
    }
    AdSdk::Load(AdFormat::AppOpen, appOpenAdUnitId);
}

void AdsManager::ShowAppOpenAdIfReady() {
    if (AdSdk::IsReady(AdFormat::AppOpen, appOpenAdUnitId))
        AdSdk::Show(AdFormat::AppOpen, appOpenAdUnitId);
}

void AdsManager::LoadBannerAd() {
    if (isBannerAdLoaded) {
        Debug::Log("Banner Ad is already Loaded");
        return;
    }
    AdSdk::CreateView(AdFormat::Banner, bannerAdUnitId, ScreenAnchor::TopCenter);
}

void AdsManager::ShowBannerAd() {
    Debug::Log("Showing Banner...");
    AdSdk::ShowView(AdFormat::Banner, bannerAdUnitId);
}

void AdsManager::HideBannerAd() {
    Debug::Log("Hide Banner...");
    AdSdk::HideView(AdFormat::Banner, bannerAdUnitId);
}

void AdsManager::LoadInterstitial() {
    // Makes repeated calls cheap. A delayed retry may come due after another path has already
    // loaded an ad, and it then ends here.
    if (AdSdk::IsReady(AdFormat::Interstitial, interstitialAdUnitId)) {
        Debug::Log("Interstitial Ad is already Loaded");
        return;
    }
    Debug::Log("Loading Interstitial...");
    AdSdk::Load(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdsManager::ShowInterstitialAdIfReady() {
    if (!AdSdk::IsReady(AdFormat::Interstitial, interstitialAdUnitId)) return;
    Debug::Log("Showing Interstitial...");
    AdSdk::Show(AdFormat::Interstitial, interstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
    if (AdSdk::IsReady(AdFormat::Rewarded, rewardedAdUnitId)) {
        Debug::Log("Rewarded Ad is already Loaded");
        return;
    }
    Debug::Log("Loading Rewarded...");
    AdSdk::Load(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdsManager::ShowRewardedAdIfReady() {
    if (!AdSdk::IsReady(AdFormat::Rewarded, rewardedAdUnitId)) {
        Debug::Log("No Rewarded Video Available...");
        // Tells listeners that no video will play, so a screen waiting for a reward can react. The
        // interstitial counterpart just returns.
        OnNoVideoAvailableEvent.Invoke();
        return;
    }
    Debug::Log("Showing Rewarded...");
    AdSdk::Show(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdsManager::ShowMRecAd() {
    Debug::Log("Showing MREC...");
    AdSdk::ShowView(AdFormat::MRec, mrecAdUnitId);
}

void AdsManager::HideMRecAd() {
    Debug::Log("Hide MREC...");
    AdSdk::HideView(AdFormat::MRec, mrecAdUnitId);
}

void AdsManager::ShowDebugger() {
    AdSdk::OpenDebugger();
}

// ---- app-open ----

void AdsManager::OnAppOpenLoaded(const AdInfo&) {
    Debug::Log("OpenAds Loaded ");
}

void AdsManager::OnAppOpenLoadFailed(const std::string&, const AdError&) {
    LoadAppOpenAd();
}

void AdsManager::OnAppOpenHidden(const AdInfo&) {
    LoadAppOpenAd();
}

// ---- banner ----

void AdsManager::OnBannerLoaded(const AdInfo&) {
    isBannerAdLoaded = true;
    Debug::Log("Banner ad loaded");
}

void AdsManager::OnBannerLoadFailed(const std::string&, const AdError&) {
    // Must be cleared before LoadBannerAd, which returns early while the flag is true.
    isBannerAdLoaded = false;
    Debug::Log("Banner ad failed to load");
    LoadBannerAd();
}

void AdsManager::OnBannerRevenuePaid(const AdInfo& adInfo) {
    Debug::Log("Banner ad revenue paid");
    TrackAdRevenue(adInfo);
}

// ---- interstitial ----

void AdsManager::OnInterstitialLoaded(const AdInfo&) {
    // A success ends the run of failures, so the next failure starts again at a 2 s wait.
    interstitialRetryAttempt = 0;
    Debug::Log("Interstitial loaded");
}

void AdsManager::OnInterstitialLoadFailed(const std::string&, const AdError& error) {
    ++interstitialRetryAttempt;
    // Waits before trying again, so a lasting outage does not cause a stream of requests. The
    // counter was raised just above, which makes the waits 2, 4, 8 s and so on. Rewarded videos
    // use the same scheme with their own counter.
    Invoke([this] { LoadInterstitial(); }, RetryDelaySeconds(interstitialRetryAttempt));
    Debug::Log("Interstitial failed to load with error code: " + ErrorCodeText(error));
}

void AdsManager::OnInterstitialDisplayFailed(const AdError& error, const AdInfo&) {
    Debug::Log("Interstitial failed to display with error code: " + ErrorCodeText(error));
    LoadInterstitial();
}

void AdsManager::OnInterstitialHidden(const AdInfo&) {
    Debug::Log("Interstitial dismissed");
    // Loads the next ad as soon as this one closes, so that one can be ready by the next request
    // to show.
    LoadInterstitial();
}

void AdsManager::OnInterstitialRevenuePaid(const AdInfo& adInfo) {
    Debug::Log("Interstitial revenue paid");
    TrackAdRevenue(adInfo);
}

// ---- rewarded video ----

void AdsManager::OnRewardedLoaded(const AdInfo&) {
    rewardedRetryAttempt = 0;
    Debug::Log("Rewarded ad loaded");
}

void AdsManager::OnRewardedLoadFailed(const std::string&, const AdError& error) {
    ++rewardedRetryAttempt;
    Invoke([this] { LoadRewardedAd(); }, RetryDelaySeconds(rewardedRetryAttempt));
    Debug::Log("Rewarded ad failed to load with error code: " + ErrorCodeText(error));
}

void AdsManager::OnRewardedDisplayFailed(const AdError& error, const AdInfo&) {
    Debug::Log("Rewarded ad failed to display with error code: " + ErrorCodeText(error));
    LoadRewardedAd();
}

void AdsManager::OnRewardedReceivedReward(const AdReward&, const AdInfo&) {
    // Remembers the reward until the video closes, where OnRewardedHidden decides whether the
    // player left without one. This relies on the reward event arriving before the close event.
    userHasEarnedReward = true;
    OnUserEarnedRewardEvent.Invoke();
}

void AdsManager::OnRewardedHidden(const AdInfo&) {
    Debug::Log("Rewarded ad dismissed");
    // Exactly one outcome is announced per video: either the reward event earlier or this one now.
    if (!userHasEarnedReward) OnVideoLoadedButNoRewardEvent.Invoke();
    // Reset for the next video; otherwise one earned reward would hide a later video that was
    // closed early.
    userHasEarnedReward = false;
    LoadRewardedAd();
}

void AdsManager::OnRewardedRevenuePaid(const AdInfo& adInfo) {
    Debug::Log("Rewarded ad revenue paid");
    TrackAdRevenue(adInfo);
}

// ---- MREC ----

void AdsManager::OnMRecLoaded(const AdInfo&) {
    isMRecAdLoaded = true;
    Debug::Log("MRec ad loaded");
}

void AdsManager::OnMRecLoadFailed(const std::string&, const AdError&) {
    // Clearing the flag lets a later SetUpMRec call create the view again.
    isMRecAdLoaded = false;
    Debug::Log("MRec ad failed to load");
}

void AdsManager::OnMRecRevenuePaid(const AdInfo& adInfo) {
    Debug::Log("MRec ad revenue paid");
    TrackAdRevenue(adInfo);
}

// ---- revenue ----

void AdsManager::TrackAdRevenue(const AdInfo& adInfo) {
    // Revenue events can arrive when no analytics object exists; the record is then dropped, not
    // queued.
    if (!AnalyticsManager::Instance) return;
    // Shared by the banner, interstitial, rewarded and MREC handlers, so their records have the
    // same fields. The currency is a fixed label, and the amount is passed on unconverted.
    AnalyticsManager::Instance->LogCustomEvent(
        "ad_revenue", {
                          AnalyticsParameter("revenue", adInfo.revenue),
                          AnalyticsParameter("currency", "USD"),
                          AnalyticsParameter("ad_network", adInfo.network),
                          AnalyticsParameter("ad_unit", adInfo.adUnit),
                          AnalyticsParameter("ad_placement", adInfo.placement),
                      });
}

}  // namespace kage
