#pragma once
// One life for a wave enemy that is also an AI fighter. Such an enemy has two healths: the
// fighter's (HealthController: every blade, and arrows by their power and zone) and the wave
// enemy's (DamageManager: the zone rule that arrows apply in modes 4 and 5). Whichever runs out
// first ends the other, so every death goes once through DamageManager::Dead (the cue, the
// clock, the wave report) and the fighter stops fighting. Sits beside both on the enemy's root.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace kage {

class DamageManager;
class HealthController;

class WaveEnemyHealth final : public Behaviour {
  public:
    void Awake() override;
    void OnDestroy() override;
    // The wave health ran out (an arrow): the fighter falls too.
    void Update() override;

  private:
    // The fighter fell (a blade, an arrow's own damage, a scripted kill): so does the wave enemy.
    void FighterDied() const;
    [[nodiscard]] DamageManager* Wave() const;
    [[nodiscard]] HealthController* Fighter() const;

    ListenerToken deathToken_ = 0;
};

}  // namespace kage
