/*
 * Passes a Retry press on to the ad manager's connection test and forwards the answer, good or
 * bad, to the listeners, which decide whether the popup stays.
 */
#include "game/boot/NoInternetPopup.h"

#include "engine/core/Debug.h"
#include "game/store/AdsManager.h"

namespace kage {

void NoInternetPopup::OnEnable() {
    if (Button* button = retryButton.get())
        clickToken_ = button->onClick.Add([this] { OnButtonClick(); });
}

void NoInternetPopup::OnDisable() {
    if (Button* button = retryButton.get()) button->onClick.Remove(clickToken_);
    clickToken_ = 0;
}

void NoInternetPopup::OnButtonClick() {
    AdsManager* ads = AdsManager::Instance.get();
    // Listeners hear nothing in this case, so the popup stays as it is.
    if (ads == nullptr) {
        Debug::LogError("NoInternetPopup: no ad manager to test the connection with");
        return;
    }
    ads->IsInternetAvailable([this](bool isAvailable) { OnRetryAction.Invoke(isAvailable); });
}

}  // namespace kage
