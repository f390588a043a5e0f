#pragma once
// Spins its object about its local axes by `speed` × `rotationVector` degrees each frame (per
// frame, so it spins faster at higher frame rates).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace kage {

class TyreRotation : public Behaviour {
  public:
    Vector3 rotationVector{1, 0, 0};
    float speed = 0;

    void Update() override { transform().Rotate(rotationVector * speed); }
};

}  // namespace kage
