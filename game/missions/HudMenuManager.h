#pragma once
// The one controller of a gameplay scene. It owns the scene's menus (briefing, player controls,
// timer, pause, results, stores, info popup, fade, ad countdown), starts the mission when the
// player presses play and tells every listener of `onGameStart`, opens the results panel when a
// mission ends, runs the countdown before an interstitial, and leaves the scene through the
// loading screen. Components of the gameplay scene reach it through `instance`.
//
// Connectivity: when its object is activated it tests the connection and listens to the ad
// manager's status changes and the no-internet popup's retries. A loss freezes game time and
// shows the popup; only a successful retry hides it and lets time run again.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/boot/InternetStatusHandler.h"
#include "game/boot/LoadingScreen.h"
#include "game/profile/GameData.h"

namespace kage {

class HealthController;

class GameplayInstruction;
class InfoDialoge;
class KillCounter;
class LevelManager;
class MiniMap;
class PlayerSpawnerMenuManager;
class PlayerUIManager;
class TimeMenuManager;

class HudMenuManager final : public Behaviour {
  public:
    using OnGameStart = Event<>::Listener;  // no arguments, no result

    static inline Ref<HudMenuManager> instance;  // set when it wakes
    static inline Event<> onGameStart;           // raised when play is pressed

    // ---- scene settings ----
    std::shared_ptr<const GameData> gameData;
    Ref<LevelManager> currentlyActiveLevel;  // the level that registered itself
    Ref<KillCounter> enemyTotalKillCount;
    Ref<GameObject> levelObjectiveMenu;  // the briefing panel
    Ref<TimeMenuManager> timeMenu;       // its object stays inactive until play
    Ref<PlayerUIManager> playerUI;
    Ref<GameplayInstruction> instructionPopup;
    Ref<GameObject> playerControlsMenu;
    Ref<GameObject> gamePauseMenu;  // carries PauseMenuManager
    Ref<GameObject> gameOverMenu;   // the results panel
    Ref<GameObject> storeMenu;
    Ref<GameObject> grenadeStoreMenu;
    Ref<GameObject> healthKitStoreMenu;
    Ref<InfoDialoge> infoMenu;
    Ref<GameObject> fadeImage;
    Ref<PlayerSpawnerMenuManager> playerSpawnerMenuManager;
    Ref<MiniMap> miniMap;
    bool errorOnInternet = false;              // the no-internet popup is up for a loss
    Ref<GameObject> noInternetAvailablePopup;  // carries NoInternetPopup
    std::string canvasSceneName = "Menus";
    std::string GameplaySceneName = "StoryOne_Levels";  // reloaded by retry and Next
    LoadingScreen loading{LoadingScreen::kCommonMessages};
    Ref<GameObject> viewAdMenu;  // the panel of the countdown before an interstitial
    Ref<Text> countdownText;
    int countdownDuration = 3;  // countdown steps of half a second each

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- mission flow ----
    // The level's manager registers itself at its start; the briefing opens.
    void SetCurrentLevel(LevelManager& level);
    // Play: the game has started, controls and clock show, the briefing goes, listeners hear it,
    // the banner shows.
    void OnClick_StartGame();
    // Shows the pause panel; with an ad manager also hides the banner and counts down to an
    // interstitial.
    void OnClick_PauseMenu();
    // "Viewing Advertisement.... 3", 2, 1, 0 at half-second steps of real time, then an
    // interstitial if one is ready.
    void DisplayAds();
    // Opens the results panel at once.
    void GameOver();
    // Opens the results panel after delayTime seconds of game time; every call does so again.
    void GameOver(float delayTime);
    void OpenGrenadeMenu();    // unless it is already open
    void OpenHealthKitMenu();  // unless it is already open
    void OnClick_OpenStore();
    void ShowFadeImage();
    void LevelComplete();    // the mission is over and won
    void LevelFail();        // the mission is over and lost
    void ShowRespawnMenu();  // the briefing again
    // The gameplay scene again when the profile's Next is 1, else the menu scene.
    void LoadMenuLevel();
    void LoadGamePlayLevel();  // the gameplay scene again
    // The loading screen for sName, run on this controller.
    Routine LoadMainMenuAsync(std::string sName);

    // The spawner's hero, or nullptr.
    [[nodiscard]] GameObject* currentPlayer() const;
    // The hero's health, or nullptr before the hero is spawned.
    [[nodiscard]] const HealthController* heroHealth() const;

    // ---- connectivity ----
    // The first test; skipped while the popup is up for a loss.
    void CheckForInternet();
    // Listener of the ad manager's status changes.
    void HandleInternetStatusChanged(bool isAvailable);
    // Listener of the no-internet popup's retry result.
    void RetryCallBack(bool isAvailable);

  private:
    InternetStatusHandler connectivity_{InternetStatusHandler::Scene::Gameplay, errorOnInternet};

    void OpenGameOverMenu();
};

}  // namespace kage
