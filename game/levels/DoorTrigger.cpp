#include "game/levels/DoorTrigger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshDoor.h"
#include "game/levels/ControlLayout.h"
#include "game/levels/LockedDoor.h"

namespace kage {
namespace {

// An opening door lets agents through once its leaf has gone this share of its way (a 3 m
// door is then 2 m up, over a fighter's head); a closing one shuts them out at once.
constexpr float kPassableShare = 2.0f / 3.0f;

float& Axis(Vector3& v, DoorTrigger::OpenDirection d) {
    switch (d) {
        case DoorTrigger::OpenDirection::x:
            return v.x;
        case DoorTrigger::OpenDirection::z:
            return v.z;
        default:
            return v.y;
    }
}

}  // namespace

void DoorTrigger::Start() {
    if (doorBody) defaultDoorPosition = doorBody->localPosition;
}

bool DoorTrigger::Locked() const {
    const auto* lock = GetComponent<LockedDoor>();
    return lock && !lock->isUnlocked;
}

void DoorTrigger::OnTriggerEnter(Collider& other) {
    if (ControlLayout::IsHero(other)) open = true;
}

void DoorTrigger::OnTriggerExit(Collider& other) {
    if (ControlLayout::IsHero(other)) open = false;
}

void DoorTrigger::Update() {
    if (!doorBody) return;
    const float target =
        Axis(defaultDoorPosition, direction) + (open && !Locked() ? openDistance : 0);
    const float t = std::clamp(Time::deltaTime * openSpeed, 0.0f, 1.0f);
    float& current = Axis(doorBody->localPosition, direction);
    current += (target - current) * t;
    if (auto* doorway = GetComponent<NavMeshDoor>()) {
        const float travelled = std::abs(current - Axis(defaultDoorPosition, direction));
        doorway->SetOpen(open && !Locked() && travelled >= kPassableShare * std::abs(openDistance));
    }
}

}  // namespace kage
