/*
 * Names ad error codes for printing. The switch has no default, so a number cast from outside the
 * enum, such as 7, falls through to the last line and gives "Unknown".
 */
#include "packages/ads/AdCallbackData.h"

namespace kage {

std::string_view AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::NotInitialized:
            return "NotInitialized";
        case AdErrorCode::NotReady:
            return "NotReady";
        case AdErrorCode::AnotherAdOnScreen:
            return "AnotherAdOnScreen";
        case AdErrorCode::RenderFailed:
            return "RenderFailed";
    }
    return "Unknown";
}

}  // namespace kage
