/*
 * Turns drag input into swing speeds, adds these to yaw and pitch, and places the camera behind
 * the target along the resulting rotation. Start takes the first angles from the camera's own
 * pose, so the orbit continues from there. The speeds carry over from frame to frame and fade at
 * the end of each LateUpdate.
 */
#include "game/armory/DragMouseOrbit.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "packages/touch/TouchAxes.h"

namespace kage {
namespace {

// Euler angles come as 0..360; a camera tilted down by 10 degrees has the pitch -10.
float SignedAngle(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void DragMouseOrbit::Start() {
    const Vector3 angles = transform().rotation().eulerAngles();
    rotationYAxis = angles.y;
    // Left unsigned, a starting pitch of 350 would clamp to the default yMaxLimit of 80 instead of
    // staying at -10.
    rotationXAxis = SignedAngle(angles.x);
    Time::timeScale = 1;
}

float DragMouseOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Mathf::Clamp(angle, min, max);
}

void DragMouseOrbit::PullInFrontOfObstacles(Vector3 targetPosition) {
    RaycastHit hit;
    if (Physics::Linecast(targetPosition, transform().position(), hit)) distance -= hit.distance;
}

void DragMouseOrbit::LateUpdate() {
    if (!targetToLook) return;
    const float dragX = TouchAxes::GetAxis(TouchAxes::kMouseX);
    const float dragY = TouchAxes::GetAxis(TouchAxes::kMouseY);
    const float zoom = TouchAxes::GetAxis(TouchAxes::kMouseScrollWheel);

    velocityX += xSpeed * dragX * distance * kInputScale;
    velocityY += ySpeed * dragY * kInputScale;
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    const Quaternion rotation = Quaternion::Euler(rotationXAxis, rotationYAxis, 0);

    distance = Mathf::Clamp(distance - kZoomGain * zoom, distanceMin, distanceMax);
    const Vector3 targetPosition = targetToLook->position();
    PullInFrontOfObstacles(targetPosition);

    transform().SetRotation(rotation);
    transform().SetPosition(targetPosition + rotation * Vector3{0, 0, -distance});

    // With smoothTime 2, a frame of 0.02 s gives t = 0.04, so 96% of the swing is left. The clamp
    // makes a very long frame a full stop at most.
    const float t = Mathf::Clamp01(Time::deltaTime * smoothTime);
    velocityX = Mathf::Lerp(velocityX, 0, t);
    velocityY = Mathf::Lerp(velocityY, 0, t);
}

}  // namespace kage
