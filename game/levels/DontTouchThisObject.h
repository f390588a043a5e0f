#pragma once
// A zone the hero must not leave: walking out of it loses the mission a second later, even
// after a victory whose results have not opened yet. Walking in does nothing.
#include "engine/core/Behaviour.h"

namespace kage {

class DontTouchThisObject : public Behaviour {
  public:
    static constexpr float kDefeatDelay = 1;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kage
