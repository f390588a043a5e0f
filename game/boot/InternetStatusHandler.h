#pragma once
// The connectivity handling that the menu and the gameplay controllers share: the first test
// when the controller is shown, its listeners of the ad manager's status changes and of the
// no-internet popup's retries, and the popup shown while the connection is lost. Once the popup
// is up for a loss, only a successful retry takes it down. The controller keeps its
// `errorOnInternet` field; the handler writes it. A gameplay controller also freezes game time
// while offline and asks the ad manager to initialise after hiding the popup, where the menu
// asks before.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class NoInternetPopup;

class InternetStatusHandler {
  public:
    enum class Scene { Menu, Gameplay };

    InternetStatusHandler(Scene scene, bool& errorOnInternet)
        : scene_(scene), errorOnInternet_(errorOnInternet) {}
    InternetStatusHandler(const InternetStatusHandler&) = delete;
    InternetStatusHandler& operator=(const InternetStatusHandler&) = delete;

    // The popup object (carrying NoInternetPopup); set by the controller before it is shown.
    Ref<GameObject> popup;

    // Skipped while the popup is up for a loss.
    void CheckForInternet();
    void HandleInternetStatusChanged(bool isAvailable);
    void RetryCallBack(bool isAvailable);

    // Listens (when the controller is shown) and stops listening (when it is hidden).
    void Subscribe();
    void Unsubscribe();

  private:
    Scene scene_;
    bool& errorOnInternet_;
    ListenerToken statusToken_ = 0;
    ListenerToken retryToken_ = 0;

    void SetOffline(bool offline);
    [[nodiscard]] NoInternetPopup* RetryPopup() const;
};

}  // namespace kage
