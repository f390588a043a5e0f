#pragma once
// The simulated ad-mediation SDK. It answers asynchronously, on the main thread through the
// engine's frame loop: initialization on the next frame, a load after
// AdSdkSettings::loadSeconds of real time. Whether a load fills, what an impression pays and
// what the player does with an ad on screen come from settings and from the simulation
// controls at the end of this header (the headless driver's `ads` command and tests).
//
// One ad of each format at a time. A full-screen format (app-open, interstitial, rewarded)
// goes idle -> loading -> ready -> showing -> idle (closed); an ad view (banner, MREC) is
// created once, loads, and is shown or hidden. Only one full-screen ad is on screen at once.
// The account key and ad-unit identifiers are never written to the debug log.
//
// Sections: set-up, full-screen ads, ad views, callbacks, simulation controls.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "packages/ads/AdCallbacks.h"
#include "packages/ads/AdFormat.h"
#include "packages/ads/AdSdkSettings.h"

namespace kage {

class AdSdk {
  public:
    // ---- set-up ----
    static void Configure(const AdSdkSettings& settings);
    [[nodiscard]] static const AdSdkSettings& settings();
    static void SetAccountKey(std::string key);
    // Raised with true when initialization succeeded, false when it failed (no account key).
    static inline Event<bool> onInitialized;
    // Answered on the next frame; every call gets its own answer.
    static void Initialize();
    [[nodiscard]] static bool IsInitialized();

    // ---- full-screen ads: AdFormat::AppOpen, Interstitial, Rewarded ----
    // Starts a load unless the format is already loading, ready or on screen. A load before
    // initialization fails with NotInitialized.
    static void Load(AdFormat format, const std::string& adUnitId);
    [[nodiscard]] static bool IsReady(AdFormat format, const std::string& adUnitId);
    // onShown and onRevenuePaid at once, or onShowFailed (nothing ready, another ad on
    // screen, or a failure armed by FailNextDisplay). The ad stays on screen until closed.
    static void Show(AdFormat format, const std::string& adUnitId,
                     const std::string& placement = {}, const std::string& customData = {});

    // ---- ad views: AdFormat::Banner, MRec ----
    // Creates the view hidden at `position` and loads it; a created view that has no ad loads
    // again.
    static void CreateView(AdFormat format, const std::string& adUnitId, ScreenAnchor position);
    // Shows a created view; each time it becomes visible with an ad, an impression is paid.
    static void ShowView(AdFormat format, const std::string& adUnitId);
    static void HideView(AdFormat format, const std::string& adUnitId);

    // Opens the mediation debugger screen (counted; the simulation has no screen to draw).
    static void OpenDebugger();

    // ---- callbacks ----
    [[nodiscard]] static AdCallbacks& Callbacks(AdFormat format);

    // ---- simulation controls ----
    // Turns the format's fill on or off, over what the settings say (also after a later
    // Configure). On: a load in flight, or a requested ad that is not loaded, loads now.
    // Off: later loads fail with NoFill, and a loaded ad that is not on screen is withdrawn
    // (reported as a failed load).
    static void SetReady(AdFormat format, bool ready);
    // The format's next load to finish fails with NetworkError, whatever the fill.
    static void FailNextLoad(AdFormat format);
    // The format's next show fails with RenderFailed. False for an ad view.
    static bool FailNextDisplay(AdFormat format);
    // A rewarded video on screen pays its reward and closes. False when none is on screen.
    static bool WatchRewarded();
    // Closes the full-screen ad on screen (a rewarded video without reward). False when none is.
    static bool CloseFullscreenAd();
    // The format of the full-screen ad on screen, if one is.
    [[nodiscard]] static std::optional<AdFormat> FullscreenShowing();
    // Initialization, fill and state of each format, debugger openings; no identifiers.
    [[nodiscard]] static nlohmann::ordered_json StateJson();
    [[nodiscard]] static int debuggerOpenings();
    // The SDK as at start: not configured, nothing loaded, no listeners (tests).
    static void Reset();
};

}  // namespace kage
