#pragma once
// A volume that slides its door body along one local axis while the hero stands in it, and
// back when the hero leaves, easing from wherever the body is. A LockedDoor on the same
// object keeps it shut until unlocked. A NavMeshDoor on the same object lets agents through
// while the door stands open and shuts them out as soon as it closes.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kage {

class DoorTrigger : public Behaviour {
  public:
    enum class OpenDirection : int32_t { x = 0, y = 1, z = 2 };

    OpenDirection direction = OpenDirection::y;
    float openDistance = 3;  // local units
    float openSpeed = 2;     // easing rate
    Ref<Transform> doorBody;
    bool open = false;  // the hero is inside
    Vector3 defaultDoorPosition;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    [[nodiscard]] bool Locked() const;
};

}  // namespace kage
