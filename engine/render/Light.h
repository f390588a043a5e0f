#pragma once
// The sun: a directional light shining along its object's forward axis. The world has one
// sun, the first active and enabled Light; without one it is lit by the ambient light only.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kage {

class Light final : public Behaviour {
  public:
    Color color{1.0f, 0.88f, 0.68f, 1};  // low evening sun
    float intensity = 1;
    bool shadows = true;  // a shadow map from this light; its size follows the quality level

    [[nodiscard]] static Light* sun();
};

}  // namespace kage
