/*
 * Converts ad formats to names and back. Parsing compares against AdFormatName itself, so both
 * directions share one table; the match is exact, and neither "Banner" nor the fallback "unknown"
 * reads back as a format.
 */
#include "packages/ads/AdFormat.h"

namespace kage {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::AppOpen:
            return "app_open";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::MRec:
            return "mrec";
    }
    return "unknown";
}

std::optional<AdFormat> ParseAdFormat(std::string_view name) {
    for (AdFormat format : kAdFormats) {
        if (AdFormatName(format) == name) return format;
    }
    return std::nullopt;
}

}  // namespace kage
