#pragma once
// The enemy registry of a gameplay scene: the enemies and companions of the mission, in order
// of registration. Their map markers register them when they first start (mode 1 only). The
// death of the last registered enemy wins the missions whose victory is elimination; the
// hero's death loses in every mode. The registry keeps no "over" state: every report acts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace kage {

class GameObject;

class EnemyManager : public Behaviour {
  public:
    using OnEnemyDead = Event<>;
    // The delay before the results after a kill or the hero's death.
    static constexpr float kGameOverDelay = 3;
    // The mission that switches `level20` on and lets its banners decide.
    static constexpr int kFortressMission = 19;
    static constexpr int kBannerMission = 3;
    static constexpr int kBannerCount = 3;

    static inline Ref<EnemyManager> instance;  // a later manager replaces an earlier one
    static inline OnEnemyDead onEnemyDead;     // a death report left no registered enemy

    std::vector<Ref<GameObject>> currentEnemies;    // duplicates are possible
    std::vector<Ref<GameObject>> currentCompanion;  // never shrinks
    Ref<GameObject> level20;  // switched on when one enemy of mission 19 is left

    void Awake() override { instance = *this; }

    // Each also marks the fighter's AI as registered (the driver's `enemies` shows it).
    void AddEnemy(GameObject& enemy);
    void AddCompanion(GameObject& companion);

    // An enemy's death; an object that was never registered still counts as a report.
    void EnemyKilled(GameObject& enemy);
    // A companion's death changes nothing: the companion stays registered.
    void CompanionKilled(GameObject&) {}
    // Defeat after kGameOverDelay, in every mode.
    void PlayerKilled();

  private:
    // Whether the last kill of this mission index wins it.
    [[nodiscard]] static bool LastKillWins(int mission);
};

}  // namespace kage
