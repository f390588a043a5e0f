#pragma once
// The callbacks of one ad format. Every format has the same set; which of them a format raises
// is written beside each. All are raised on the main thread.
#include <string>

#include "engine/core/Event.h"
#include "packages/ads/AdCallbackData.h"

namespace kage {

struct AdCallbacks {
    // An ad finished loading (all formats).
    Event<const AdInfo&> onLoaded;
    // A load failed, with the ad unit asked for and why (all formats).
    Event<const std::string&, const AdError&> onLoadFailed;
    // A full-screen ad is on screen.
    Event<const AdInfo&> onShown;
    // A full-screen ad could not be shown; the ad is used up.
    Event<const AdError&, const AdInfo&> onShowFailed;
    // A full-screen ad was closed.
    Event<const AdInfo&> onClosed;
    // An impression was paid for: a full-screen ad shown, an ad view becoming visible with
    // an ad.
    Event<const AdInfo&> onRevenuePaid;
    // Rewarded videos only: watched to the reward point; always before the video closes.
    Event<const AdReward&, const AdInfo&> onRewardEarned;
};

}  // namespace kage
