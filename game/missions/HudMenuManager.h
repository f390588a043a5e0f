#pragma once
// The gameplay scene's controller. Play starts the mission: `OnClick_StartGame` marks the game
// started and tells every listener of `onGameStart`. It also opens the health-kit store for
// the player controls and leads them to the player spawner's hero.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class PlayerSpawnerMenuManager;

class HudMenuManager final : public Behaviour {
  public:
    static inline Ref<HudMenuManager> instance;
    static inline Event<> onGameStart;

    Ref<PlayerSpawnerMenuManager> playerSpawnerMenuManager;
    Ref<GameObject> healthKitStoreMenu;
    Ref<GameObject> gameOverMenu;  // the results panel

    static void OnClick_StartGame();
    // Opens the results panel after `delayTime` seconds of game time. Each call opens it again
    // after its own delay; opening an open panel changes nothing.
    void GameOver(float delayTime);
    // Shows the health-kit store unless it is already open.
    void OpenHealthKitMenu();
    // The spawner's hero, or nullptr.
    [[nodiscard]] GameObject* currentPlayer() const;

    void Awake() override { instance = *this; }

  private:
    void OpenGameOverMenu();
};

}  // namespace kage
