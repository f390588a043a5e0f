/*
 * Runs the countdown as a coroutine whose waits use real time, then requests the interstitial once
 * the panel is hidden.
 */
#include "game/missions/InterstitialCountdown.h"

#include <string>

#include "game/store/AdsManager.h"

namespace kage {

Routine InterstitialCountdown(Ref<GameObject> panel, Ref<Text> label, int steps) {
    if (panel) panel->SetActive(true);
    for (int n = steps;; --n) {
        if (label) label->text = std::string(kViewingAdvertisement) + std::to_string(n);
        // Tested after the label is written, so 0 is shown but not waited on: 3 steps give three
        // waits, 1.5 seconds.
        if (n <= 0) break;
        co_await WaitForSecondsRealtime(kCountdownStepSeconds);
    }
    if (panel) panel->SetActive(false);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitialAdIfReady();
}

}  // namespace kage
