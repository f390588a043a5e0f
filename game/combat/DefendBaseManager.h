#pragma once
// The wave manager of the defend-the-base mode. For now it counts the wave enemies killed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class GameObject;

class DefendBaseManager : public Behaviour {
  public:
    static inline Ref<DefendBaseManager> instance;

    int enemiesKilledCounter = 0;

    void Awake() override { instance = *this; }

    // A wave enemy died.
    void EnemyKilled(GameObject& /*enemy*/) { ++enemiesKilledCounter; }
};

}  // namespace kage
