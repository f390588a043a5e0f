#pragma once
// Reveals the next objective: the hero walking in switches the volume off and `levelChestObj`
// on.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class LevelMyTask2 : public Behaviour {
  public:
    Ref<GameObject> levelChestObj;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kage
