#pragma once
// Marks an object as a moving body. There are no dynamics: game code moves every object
// through its Transform, and these fields only record what the scene builder intended.
#include "engine/core/Component.h"

namespace kage {

class Rigidbody final : public Component {
  public:
    bool isKinematic = true;
    bool useGravity = false;
};

}  // namespace kage
