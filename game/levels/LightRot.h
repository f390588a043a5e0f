#pragma once
// Turns its object one degree about its local x axis every physics step (a sweeping light).
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace kage {

class LightRot : public Behaviour {
  public:
    void FixedUpdate() override { transform().Rotate({1, 0, 0}); }
};

}  // namespace kage
