#pragma once
// The gameplay scene's player spawner: holds the hero and its camera for the components that
// need them (the player controls, the tutorials). Making the hero at the level's spawn point
// comes with the mission levels; until then the scene that builds the hero sets them.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class PlayerSpawnerMenuManager final : public Behaviour {
  public:
    static inline Ref<PlayerSpawnerMenuManager> instance;
    Ref<GameObject> currentPlayer;
    Ref<GameObject> currentMainCamera;

    void Awake() override { instance = *this; }
};

}  // namespace kage
