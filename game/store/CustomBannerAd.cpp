/*
 * Picks a random face to show and, on a click, reports that face, opens the promoted app's store
 * page and picks again.
 */
#include "game/store/CustomBannerAd.h"

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "game/missions/AnalyticsManager.h"
#include "game/store/StorePage.h"

namespace kage {

void CustomBannerAd::OnEnable() {
    ShowAd();
}

void CustomBannerAd::ShowAd() {
    if (ads.empty()) return;
    for (auto& face : ads) {
        if (face) face->SetActive(false);
    }
    _value = Random::Range(0, static_cast<int>(ads.size()));
    if (auto& face = ads[static_cast<size_t>(_value)]) face->SetActive(true);
}

void CustomBannerAd::DownloadButton(std::string bundleID) {
    // A banner with fewer names than faces reports nothing for the unnamed ones.
    if (AnalyticsManager::Instance && _value >= 0 && static_cast<size_t>(_value) < adsName.size()) {
        // Must come before ShowAd, which overwrites _value; otherwise the event could name a face
        // the player did not click.
        AnalyticsManager::Instance->LogCustomEvent(adsName[static_cast<size_t>(_value)]);
    }
    Application::OpenURL(StorePage::ProductUrl(bundleID));
    ShowAd();
}

}  // namespace kage
