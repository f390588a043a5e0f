#pragma once
// The hero's third-person camera: orbits its target by the drag axes ("Mouse X" turns, "Mouse
// Y" tilts), zooms by the scroll axis, aims `height` above the target's feet and comes in
// front of any wall between it and the target for as long as the wall is there, rising over it
// when that would bring it closer than minDistance. Angles in degrees, distances in metres.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kage {

class ThirdPersonCamera final : public Behaviour {
  public:
    Ref<Transform> target;
    float height = 1.4f;  // the chest of a standing hero, not its feet
    float distance = 7;
    float minDistance = 2, maxDistance = 20;
    float yaw = 0, pitch = 22;
    float minPitch = 5, maxPitch = 75;
    float turnSpeed = 180;  // degrees per unit of drag
    float zoomSpeed = 10;   // metres per unit of scroll

    // Follows `character` from behind it, and makes its input move relative to this camera.
    void SetTarget(Transform& character);

    void LateUpdate() override;

  private:
    [[nodiscard]] Vector3 Aim() const;
    // How far from the aim point the lens can sit at this pitch before a collider of `solid`.
    [[nodiscard]] float Reach(float pitchDegrees, int solid) const;
};

}  // namespace kage
