#pragma once
// The Arena's stand-in for the hero: a capsule the movement axes walk over the navigation
// mesh, relative to where the main camera looks, turning to face its way.
#include "engine/core/Behaviour.h"

namespace kage::content {

class ArenaPawn final : public Behaviour {
  public:
    float speed = 4.0f;  // metres a second at a full push

    void Update() override;
};

}  // namespace kage::content
