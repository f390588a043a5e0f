/*
 * Keeps the controller's offline flag, reached through a reference, in step with the popup's
 * visibility. The first test and status changes can raise the flag; once it is up, new ones are
 * skipped and RetryCallBack does not look at it, so a retry can still clear it. Subscribe and
 * Unsubscribe must come in pairs, because the tokens of one subscription are overwritten by the
 * next.
 */
#include "game/boot/InternetStatusHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/boot/NoInternetPopup.h"
#include "game/store/AdsManager.h"

namespace kage {

void InternetStatusHandler::CheckForInternet() {
    if (errorOnInternet_) return;
    AdsManager* ads = AdsManager::Instance.get();
    if (ads == nullptr) return;
    ads->IsInternetAvailable([this](bool isAvailable) {
        errorOnInternet_ = !isAvailable;
        if (popup) popup->SetActive(!isAvailable);
        Debug::Log(isAvailable ? "Splash: Internet connection established"
                               : "Splash: Internet connection lost");
    });
}

void InternetStatusHandler::HandleInternetStatusChanged(bool isAvailable) {
    // While offline, even a report of a restored connection is dropped, so the popup waits for
    // Retry.
    if (errorOnInternet_) return;
    Debug::Log(isAvailable ? "Internet connection established" : "Internet connection lost");
    SetOffline(!isAvailable);
}

void InternetStatusHandler::RetryCallBack(bool isAvailable) {
    if (!isAvailable) {
        SetOffline(true);
        Debug::Log("RetryCallBack: Internet connection lost");
        return;
    }
    Debug::Log("RetryCallBack: Internet connection established");
    AdsManager* ads = AdsManager::Instance.get();
    // A missing ad manager skips just the initialisation; the flag is still cleared and the popup
    // hidden.
    if (scene_ == Scene::Menu && ads != nullptr) ads->InitializeAds();
    SetOffline(false);
    if (scene_ == Scene::Gameplay && ads != nullptr) ads->InitializeAds();
}

void InternetStatusHandler::Subscribe() {
    statusToken_ = AdsManager::OnInternetStatusChanged.Add(
        [this](bool isAvailable) { HandleInternetStatusChanged(isAvailable); });
    if (NoInternetPopup* retry = RetryPopup())
        retryToken_ =
            retry->OnRetryAction.Add([this](bool isAvailable) { RetryCallBack(isAvailable); });
}

void InternetStatusHandler::Unsubscribe() {
    AdsManager::OnInternetStatusChanged.Remove(statusToken_);
    statusToken_ = 0;
    // The popup is looked up again here, so it must be the same object as at Subscribe for the
    // token to match.
    if (NoInternetPopup* retry = RetryPopup()) retry->OnRetryAction.Remove(retryToken_);
    retryToken_ = 0;
}

// A mission waits for the connection with its time frozen.
void InternetStatusHandler::SetOffline(bool offline) {
    // Going online writes 1 rather than a saved earlier scale.
    if (scene_ == Scene::Gameplay) Time::timeScale = offline ? 0.0f : 1.0f;
    errorOnInternet_ = offline;
    if (popup) popup->SetActive(offline);
}

NoInternetPopup* InternetStatusHandler::RetryPopup() const {
    return popup ? popup->GetComponent<NoInternetPopup>() : nullptr;
}

}  // namespace kage
