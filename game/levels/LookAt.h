#pragma once
// Keeps its object facing `lookObject` every frame while looking is on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kage {

class LookAt : public Behaviour {
  public:
    Ref<Transform> lookObject;
    bool startLooking = true;

    void SetLookObject(Transform& target) { lookObject = target; }
    void StartLook() { startLooking = true; }
    void StoptLook() { startLooking = false; }
    void Update() override {
        if (lookObject && startLooking) transform().LookAt(lookObject->position());
    }
};

}  // namespace kage
