#pragma once
// The enemy registry of a gameplay scene: the enemies and companions of the mission, in order
// of registration. Their map markers register them when they first start (mode 1 only).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class GameObject;

class EnemyManager : public Behaviour {
  public:
    static inline Ref<EnemyManager> instance;  // a later manager replaces an earlier one

    std::vector<Ref<GameObject>> currentEnemies;    // duplicates are possible
    std::vector<Ref<GameObject>> currentCompanion;  // never shrinks

    void Awake() override { instance = *this; }

    void AddEnemy(GameObject& enemy) { currentEnemies.emplace_back(enemy); }
    void AddCompanion(GameObject& companion) { currentCompanion.emplace_back(companion); }
};

}  // namespace kage
