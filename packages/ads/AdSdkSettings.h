#pragma once
// How the simulated ad networks answer: per format whether they have ads to give and what an
// impression pays, and how long a load takes. Read from settings.json's "ads" section:
//   { "fill": {"banner": true, ...}, "revenuePerImpression": {"banner": 0.0012, ...},
//     "loadSeconds": 0.5 }
// Formats left out keep their defaults (fill on, no revenue).
#include <array>
#include <nlohmann/json.hpp>

#include "packages/ads/AdFormat.h"

namespace kage {

struct AdSdkSettings {
    std::array<bool, kAdFormats.size()> fill = {true, true, true, true, true};
    std::array<double, kAdFormats.size()> revenuePerImpression = {};
    float loadSeconds = 0.5f;  // real seconds from a load request to its answer

    // Unknown format names and values of the wrong type are skipped with a warning line.
    [[nodiscard]] static AdSdkSettings FromJson(const nlohmann::json& ads);
};

}  // namespace kage
