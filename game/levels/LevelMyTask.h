#pragma once
// A goal volume: the hero walking in wins the mission three seconds later. It stays.
#include "engine/core/Behaviour.h"

namespace kage {

class LevelMyTask : public Behaviour {
  public:
    static constexpr float kVictoryDelay = 3;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kage
