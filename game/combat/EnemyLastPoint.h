#pragma once
// The volume an intruder must not reach: a collider whose object carries a hit body (the
// wave enemies' hit colliders) entering it loses the mission after a second, in every mode.
#include "engine/core/Behaviour.h"

namespace kage {

class EnemyLastPoint : public Behaviour {
  public:
    static constexpr float kGameOverDelay = 1;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kage
