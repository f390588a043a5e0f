#pragma once
// What the SDK's callbacks carry: the ad that was loaded, shown or paid for, the error of a
// failed load or display, and a rewarded video's reward.
#include <string>
#include <string_view>

namespace kage {

struct AdInfo {
    std::string adUnit;
    std::string format;     // AdFormatName of the ad's format
    std::string network;    // the network that served the ad
    std::string placement;  // as passed to the show call; empty when none was given
    double revenue = 0;     // US dollars paid for this impression; 0 before it is shown
};

enum class AdErrorCode {
    NoFill = 1,             // the network had no ad to give
    NetworkError = 2,       // the request did not get through
    NotInitialized = 3,     // a load before the SDK finished initializing
    NotReady = 4,           // a show without a loaded ad
    AnotherAdOnScreen = 5,  // a show while another full-screen ad is up
    RenderFailed = 6,       // the ad could not be rendered
};

// The code's printable name ("NoFill", "NetworkError", ...).
[[nodiscard]] std::string_view AdErrorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace kage
