#pragma once
// A view into the world. The game reads and sets its clipping and field of view.
#include "engine/core/Behaviour.h"

namespace kage {

class Camera final : public Behaviour {
  public:
    float farClipPlane = 1000;  // metres
    float nearClipPlane = 0.3f;
    float fieldOfView = 60;  // degrees, vertical

    // The first active and enabled camera on an object tagged "MainCamera", or nullptr.
    [[nodiscard]] static Camera* main();
};

}  // namespace kage
