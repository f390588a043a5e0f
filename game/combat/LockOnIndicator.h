#pragma once
// The mark over an enemy that the hero can lock on to: shown while it is the locked target.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class GameObject;
class LockOn;

class LockOnIndicator : public Behaviour {
  public:
    Ref<GameObject> indicator;

    void ShowIndicator();
    void HideIndicator();
    void HideIndicator(float time);

    // Makes `lockOn` show the indicator of each target it takes and hide the one it leaves.
    static void Follow(LockOn& lockOn);
};

}  // namespace kage
