#pragma once
// The preview camera of the menus: orbits a target by the drag axes, zooms by the scroll axis
// and keeps swinging after the finger lifts, slowing down smoothly. Angles in degrees,
// distances in metres. Starting a preview camera sets the game's time scale back to 1.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kage {

class DragMouseOrbit : public Behaviour {
  public:
    static constexpr float kInputScale = 0.02f;  // drag gain per axis unit
    static constexpr float kZoomGain = 5.0f;     // metres per scroll unit

    // ---- scene settings ----
    Ref<Transform> targetToLook;  // while absent the camera does nothing
    float distance = 5;
    float xSpeed = 120;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float distanceMin = 0.5f;
    float distanceMax = 15;
    float smoothTime = 2;  // how fast the swing dies down

    // ---- state ----
    float rotationYAxis = 0;  // yaw
    float rotationXAxis = 0;  // pitch
    float velocityX = 0;      // yaw swing per frame
    float velocityY = 0;      // pitch swing per frame

    void SetTarget(Transform& target) { targetToLook = target; }

    void Start() override;
    void LateUpdate() override;

  private:
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);
    // Shortens `distance` by the hit distance of anything between target and camera.
    void PullInFrontOfObstacles(Vector3 targetPosition);
};

}  // namespace kage
