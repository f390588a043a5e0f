#include "packages/character/ThirdPersonCamera.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "packages/character/CharacterInput.h"

namespace kage {
namespace {

constexpr float kKneeHeight = 0.5f;  // the lower sight line to the target
// Keeps the lens this far in front of a wall it backs into.
constexpr float kWallGap = 0.3f;
constexpr float kRiseStep = 10;  // degrees tried at a time when a wall pulls the lens in close

}  // namespace

void ThirdPersonCamera::SetTarget(Transform& character) {
    target = character;
    yaw = character.forward().yaw();
    if (auto* input = character.gameObject().GetComponent<CharacterInput>())
        input->cameraTransform = transform();
}

void ThirdPersonCamera::LateUpdate() {
    if (!target) return;
    yaw += Input::GetAxis("Mouse X") * turnSpeed;
    pitch = std::clamp(pitch - Input::GetAxis("Mouse Y") * turnSpeed, minPitch, maxPitch);
    distance = std::clamp(distance - Input::GetAxis("Mouse ScrollWheel") * zoomSpeed, minDistance,
                          maxDistance);
    // Pulled in closer than minDistance the hero hides the view, so the lens rises over
    // what blocks it (a wall, a slope behind) until it has room, keeping the player's pitch.
    // Walls and ground pull it in; fighters walking past do not.
    const int solid = ~LayerMask::GetMask({"Player", "Enemy", "Companion", "Water"});
    float shown = pitch;
    float reach = Reach(pitch, solid);
    for (float p = pitch + kRiseStep; reach < minDistance && p <= maxPitch; p += kRiseStep) {
        const float r = Reach(p, solid);
        if (r > reach) {
            reach = r;
            shown = p;
        }
    }
    const Quaternion turn = Quaternion::Euler(shown, yaw, 0);
    transform().SetPosition(Aim() + turn * Vector3{0, 0, -1} * reach);
    transform().SetRotation(turn);
}

Vector3 ThirdPersonCamera::Aim() const { return target->position() + Vector3{0, height, 0}; }

float ThirdPersonCamera::Reach(float pitchDegrees, int solid) const {
    const Vector3 back = Quaternion::Euler(pitchDegrees, yaw, 0) * Vector3{0, 0, -1};
    // Seen from the chest and from the knees, so a low wall behind the hero does not hide its legs.
    float reach = distance;
    for (float above : {height, kKneeHeight}) {
        const Vector3 from = target->position() + Vector3{0, above, 0};
        const Vector3 ray = Aim() + back * distance - from;
        RaycastHit hit;
        if (Physics::Raycast(from, ray.normalized(), hit, ray.magnitude(), solid, QueryTriggerInteraction::Ignore))
            reach = std::min(reach, std::max(0.5f, distance * hit.distance / ray.magnitude() - kWallGap));
    }
    return reach;
}

}  // namespace kage
