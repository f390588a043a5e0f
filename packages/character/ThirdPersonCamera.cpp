#include "packages/character/ThirdPersonCamera.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "packages/character/CharacterInput.h"

namespace kage {
namespace {

// Keeps the lens this far in front of a wall it backs into.
constexpr float kWallGap = 0.3f;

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
    const Vector3 aim = target->position() + Vector3{0, height, 0};
    const Quaternion turn = Quaternion::Euler(pitch, yaw, 0);
    const Vector3 back = turn * Vector3{0, 0, -1};
    float reach = distance;
    RaycastHit hit;
    // Walls and ground pull it in; fighters walking past do not.
    const int solid = ~LayerMask::GetMask({"Player", "Enemy", "Companion", "Water"});
    if (Physics::Raycast(aim, back, hit, distance, solid, QueryTriggerInteraction::Ignore))
        reach = std::max(0.5f, hit.distance - kWallGap);
    transform().SetPosition(aim + back * reach);
    transform().SetRotation(turn);
}

}  // namespace kage
