#pragma once
// The five ad formats of the simulated mediation SDK, their names in settings and in the
// driver ("app_open", "banner", "interstitial", "rewarded", "mrec"), and where an ad view sits.
#include <array>
#include <optional>
#include <string_view>

namespace kage {

enum class AdFormat { AppOpen = 0, Banner = 1, Interstitial = 2, Rewarded = 3, MRec = 4 };

inline constexpr std::array<AdFormat, 5> kAdFormats = {AdFormat::AppOpen, AdFormat::Banner,
                                                       AdFormat::Interstitial, AdFormat::Rewarded,
                                                       AdFormat::MRec};

[[nodiscard]] std::string_view AdFormatName(AdFormat format);
// Reads a name back; anything else gives nothing.
[[nodiscard]] std::optional<AdFormat> ParseAdFormat(std::string_view name);
// Banner and MREC are views that are created, shown and hidden; the others are full-screen
// ads that are loaded, tested for readiness and shown once.
[[nodiscard]] constexpr bool IsViewFormat(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::MRec;
}

// Screen anchor of an ad view, in this order.
enum class ScreenAnchor {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Center = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace kage
