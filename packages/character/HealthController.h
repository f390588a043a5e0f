#pragma once
// Hit points of a fighter (hero, enemy, companion, horse). Damage scaled by its zone comes
// off `currentHealth`; at 0 the fighter is dead: `onDead` is raised once and no later damage
// counts. A blocked blow (`blocking` while facing the sender) takes only `blockedShare`.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "packages/character/Damage.h"

namespace kage {

class HealthController : public Behaviour {
  public:
    int maxHealth = 100;
    int currentHealth = 100;
    bool blocking = false;
    float blockedShare = 0.2f;

    Event<const Damage&> onReceiveDamage;  // after the hit points changed
    Event<GameObject&> onDead;             // the dead fighter's object

    void Start() override { currentHealth = maxHealth; }

    // Applies a hit; returns the hit points it took (0 once dead).
    int TakeDamage(const Damage& damage);
    // Heal to full; a dead fighter stays dead.
    void ResetHealth();
    // Dies at once, whatever its health (scripted deaths, the driver).
    void Kill();

    [[nodiscard]] bool isDead() const { return dead_; }

  private:
    [[nodiscard]] bool Blocks(const Damage& damage) const;
    bool dead_ = false;
};

}  // namespace kage
