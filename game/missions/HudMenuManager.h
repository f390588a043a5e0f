#pragma once
// The gameplay scene's controller. Play starts the mission: `OnClick_StartGame` marks the game
// started and tells every listener of `onGameStart`. It also opens the health-kit store for
// the player controls and leads them to the player spawner's hero.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/boot/LoadingScreen.h"
#include "game/profile/GameData.h"

namespace kage {

class InfoDialoge;
class PlayerSpawnerMenuManager;

class HudMenuManager final : public Behaviour {
  public:
    static inline Ref<HudMenuManager> instance;
    static inline Event<> onGameStart;

    std::shared_ptr<const GameData> gameData;  // the designer's data
    Ref<PlayerSpawnerMenuManager> playerSpawnerMenuManager;
    Ref<GameObject> gamePauseMenu;  // the pause panel
    Ref<GameObject> grenadeStoreMenu;
    Ref<GameObject> healthKitStoreMenu;
    Ref<InfoDialoge> infoMenu;  // the information popup
    std::string canvasSceneName = "Menus";
    std::string GameplaySceneName = "StoryOne_Levels";  // this mode's scene, reloaded by retry
    LoadingScreen loading{LoadingScreen::kCommonMessages};
    Ref<GameObject> viewAdMenu;  // the countdown before an interstitial
    Ref<Text> countdownText;
    int countdownDuration = 3;

    static void OnClick_StartGame();
    // Shows the pause panel; with an ad manager, hides the banner and offers an interstitial.
    void OnClick_PauseMenu();
    // The interstitial countdown.
    void DisplayAds();
    // Shows the health-kit store unless it is already open.
    void OpenHealthKitMenu();
    // Leaves through the loading screen: the gameplay scene again when Next is 1, else the
    // menu scene, which turns Next into its first menu.
    void LoadMenuLevel();
    // Loads this mode's gameplay scene again through the loading screen.
    void LoadGamePlayLevel();
    // The spawner's hero, or nullptr.
    [[nodiscard]] GameObject* currentPlayer() const;

    void Awake() override { instance = *this; }
};

}  // namespace kage
