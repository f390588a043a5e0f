#pragma once
// Tells the animator how fast its navigation agent walks, so the legs keep up with the feet.
#include "engine/core/Behaviour.h"

namespace kage::content {

class WalkerAnimation final : public Behaviour {
  public:
    void Update() override;
};

}  // namespace kage::content
