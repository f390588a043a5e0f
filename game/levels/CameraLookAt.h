#pragma once
// Turns its object (a cut-scene camera) to face `obj` after everything else has moved this
// frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kage {

class CameraLookAt : public Behaviour {
  public:
    Ref<Transform> obj;

    void LateUpdate() override {
        if (obj) transform().LookAt(obj->position());
    }
};

}  // namespace kage
