/*
 * Counts down on a panel, then hides it and requests the interstitial.
 */
#include "game/store/InterstitialCountdown.h"

#include <string>

#include "game/store/AdsManager.h"

namespace kage {

Routine InterstitialCountdown(Ref<GameObject> viewAdMenu, Ref<Text> countdownText,
                              int countdownDuration) {
    if (GameObject* panel = viewAdMenu.get()) panel->SetActive(true);
    for (int n = countdownDuration;; --n) {
        if (Text* line = countdownText.get())
            line->text = std::string(kViewingAdvertisement) + std::to_string(n);
        // Tested after the write, so 0 is shown but not waited on: a duration of 3 writes 3, 2, 1,
        // 0 over three waits, 1.5 seconds.
        if (n <= 0) break;
        co_await WaitForSecondsRealtime(kCountdownStepSeconds);
    }
    if (GameObject* panel = viewAdMenu.get()) panel->SetActive(false);
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitialAdIfReady();
}

}  // namespace kage
