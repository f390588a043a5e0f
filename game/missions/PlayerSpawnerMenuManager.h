#pragma once
// Makes the player character and its camera rig once per scene load, at the current level's
// spawn point, and holds them for the components that need them (player controls, tutorials).
// The first SpawnPlayer acts; later calls do nothing, so there is never a second player.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class HudMenuManager;

class PlayerSpawnerMenuManager final : public Behaviour {
  public:
    static inline Ref<PlayerSpawnerMenuManager> instance;  // a later spawner replaces it
    Ref<HudMenuManager> hudMenu;
    Ref<GameObject> currentPlayer;      // made by SpawnPlayer
    Ref<GameObject> currentMainCamera;  // made by SpawnPlayer

    void Awake() override { instance = *this; }

    // The hero (GameData's warriorWithoutHorse) at the level's playerInsPos, followed by the
    // camera rig (cameraWarriorWithHorse); the minimap follows it when the level uses one.
    void SpawnPlayer();

  private:
    bool isSpawned = false;

    void FollowOnMinimap() const;
};

}  // namespace kage
