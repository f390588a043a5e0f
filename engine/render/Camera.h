#pragma once
// A view into the world from its object's position along its forward axis (+z). The game reads
// and sets its clipping and field of view; the world renderer draws what the main one sees.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kage {

class Camera final : public Behaviour {
  public:
    float farClipPlane = 1000;  // metres
    float nearClipPlane = 0.3f;
    float fieldOfView = 60;  // degrees, vertical
    // Moves the picture's centre off the frame's centre, in halves of the frame (x right, y up):
    // (-0.5, 0) puts what the camera looks at a quarter of the frame from the left edge.
    Vector2 lensShift{0, 0};

    // Where a world point appears on the 1280x720 canvas: x to the right and y down in canvas
    // pixels, z its distance in front of the camera in metres (negative: behind it, and x, y
    // then mean nothing). Markers and indicators over the world use it.
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first active and enabled camera on an object tagged "MainCamera", or nullptr.
    [[nodiscard]] static Camera* main();
};

}  // namespace kage
