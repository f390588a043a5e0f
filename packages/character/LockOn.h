#pragma once
// Lock-on: picks the best living fighter in view (within `range`, inside `viewAngle` ahead,
// with no obstacle on the line of sight), the one nearest to straight ahead, distance
// breaking ties. The lock holds while the target lives and stays within `keepRange`; then
// it ends. Switching moves to the next fighter to the right (or left) of the current one.
// `onLockOn` is raised with the target a lock takes, `onLockOff` with the one it leaves, so
// a target's indicator can show and hide; a switch raises both, the old target first.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace kage {

class CharacterInput;
class CharacterMotor;

class LockOn final : public Behaviour {
  public:
    float range = 20.0f;
    float keepRange = 25.0f;
    float viewAngle = 120.0f;  // degrees, whole cone
    int targetMask = 0;        // layers of the fighters to lock on to; "Enemy" unless given
    int obstacleMask = 0;      // what blocks sight; "Default" and "Ground" unless given

    Event<GameObject&> onLockOn;
    Event<GameObject&> onLockOff;

    void Awake() override;
    void Update() override;

    // Locks on to the best target; false when none is in view.
    bool Lock();
    void Release();
    // Lock when free, release when locked (the lock-on button).
    void Toggle();
    // To the next target on the right (direction > 0) or the left; keeps the lock when there
    // is no other.
    bool Switch(int direction);

    [[nodiscard]] GameObject* target() const { return target_.get(); }
    // The fighters in view, best first.
    [[nodiscard]] std::vector<GameObject*> Candidates() const;

  private:
    [[nodiscard]] float SignedAngleTo(const GameObject& other) const;
    void SetTarget(GameObject* next);

    Ref<GameObject> target_;
    Ref<CharacterInput> input_;
    Ref<CharacterMotor> motor_;
};

}  // namespace kage
