#pragma once
// Binds a fighter's death (the HealthController's `onDead` on the same object) to the enemy
// registry. An enemy is reported in the first campaign only and its body goes 5 seconds
// after death in every mode; a companion is reported; the hero's death loses the mission.
// An AI enemy's death also adds one to the profile's lifetime kill total.
// A wave enemy (a DamageManager beside the health) that falls this way dies to the waves too.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace kage {

class DeathHandler : public Behaviour {
  public:
    enum class Kind { Enemy, Companion, Player };
    static constexpr float kBodySeconds = 5;

    Kind kind = Kind::Enemy;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Died(GameObject& body);
    ListenerToken deathToken_ = 0;
};

}  // namespace kage
