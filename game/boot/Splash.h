#pragma once
// The boot scene's controller. Waking, it starts game time, keeps the screen awake, seeds a
// fresh profile and sends the menu to its main page. Started, it says "Establishing
// Connection" and tests the connection half a second of game time later: online, it asks the
// ad manager to initialise and loads the menu scene behind the loading screen; offline, it
// shows the no-internet popup and waits for a successful Retry. There is no offline way on.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/boot/LoadingScreen.h"
#include "game/boot/NoInternetPopup.h"

namespace kage {

class Splash : public Behaviour {
  public:
    static constexpr std::string_view kEstablishingConnection = "Establishing Connection";
    static constexpr float kFirstCheckDelay = 0.5f;  // game seconds after Start

    // ---- scene settings ----
    bool deleteAllWhenStart = false;  // erase the whole profile at every start
    int startingScore = 100;          // cash of a fresh profile
    Ref<NoInternetPopup> noInternetPopup;
    Ref<GameObject> noInternetAvailablePopup;
    bool errorOnInternet = false;  // the last test found no connection
    std::string menuLevelName = "Menu";
    LoadingScreen loading{LoadingScreen::kBootMessages};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Loads the menu scene at once, without testing the connection.
    void ContinueLoading();
    // The first test; does nothing while the popup is up for a failed one.
    void CheckForInternet();
    // Listener of the popup's retry result.
    void RetryCallBack(bool isAvailable);
    Routine LoadMainMenuAsync(std::string sName);

  private:
    ListenerToken retryToken_ = 0;

    // Every first-run value, in the order a fresh profile is written.
    void SeedFirstRun() const;
    void GoOnline();
    void GoOffline();
};

}  // namespace kage
