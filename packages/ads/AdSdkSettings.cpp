/*
 * Builds ad settings from JSON by starting with the defaults and overwriting just the entries that
 * are present and well typed, so a bad entry costs a warning and leaves the rest in force. The two
 * per-format tables share one walker, which finds the table and resolves each format name, then
 * leaves the type check and the store to a lambda that returns false to reject a value.
 */
#include "packages/ads/AdSdkSettings.h"

#include <string>

#include "engine/core/Debug.h"

namespace kage {
namespace {

// Calls apply(format, value) for each known format named in `table`.
template <class Apply>
void ForEachFormat(const nlohmann::json& ads, const char* key, Apply&& apply) {
    auto it = ads.find(key);
    if (it == ads.end()) return;
    if (!it->is_object()) {
        Debug::LogWarning(std::string("Ad settings: \"") + key + "\" is not an object");
        return;
    }
    for (const auto& [name, value] : it->items()) {
        auto format = ParseAdFormat(name);
        if (!format) {
            Debug::LogWarning("Ad settings: unknown ad format \"" + name + "\"");
            continue;
        }
        if (!apply(*format, value))
            Debug::LogWarning(std::string("Ad settings: bad value in \"") + key + "\"");
    }
}

}  // namespace

AdSdkSettings AdSdkSettings::FromJson(const nlohmann::json& ads) {
    AdSdkSettings settings;
    if (!ads.is_object()) return settings;
    ForEachFormat(ads, "fill", [&](AdFormat format, const nlohmann::json& value) {
        if (!value.is_boolean()) return false;
        // The format's enum value is the array index, so it must stay below kAdFormats.size().
        settings.fill[static_cast<size_t>(format)] = value.get<bool>();
        return true;
    });
    ForEachFormat(ads, "revenuePerImpression", [&](AdFormat format, const nlohmann::json& value) {
        if (!value.is_number()) return false;
        settings.revenuePerImpression[static_cast<size_t>(format)] = value.get<double>();
        return true;
    });
    if (auto it = ads.find("loadSeconds"); it != ads.end()) {
        // Zero is accepted; a negative number is refused and the default of 0.5 stays.
        if (it->is_number() && it->get<double>() >= 0) {
            settings.loadSeconds = it->get<float>();
        } else {
            Debug::LogWarning("Ad settings: \"loadSeconds\" is not a number of seconds");
        }
    }
    return settings;
}

}  // namespace kage
