#pragma once
// One hit collider of a wave enemy: a hit on it reaches the enemy's DamageManager with the
// part's zone code. Arrows strike hit bodies only in the defend-the-base and zombie modes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class Collider;
class DamageManager;

class HitBody : public Behaviour {
  public:
    float DamageMult = 1;             // no rule reads it
    Ref<DamageManager> damageManage;  // unset: the nearest one on this object or a parent
    int suffix = 0;                   // zone code: 0, 1 or 2

    void Start() override;
    void OnHit();

    // An arrow struck `collider`: hits its hit body in modes 4 and 5. Bound to the hero's bow.
    static void OnProjectileHit(Collider& collider);
};

}  // namespace kage
