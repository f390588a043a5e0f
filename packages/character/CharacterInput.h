#pragma once
// The hero's input component. Each frame it reads the "Horizontal", "Vertical" and "Mouse X"
// axes into its intent; touch buttons, keys and the driver press buttons and hold states on
// it. Two locks: "lock all" takes every control away (cut scenes, tutorials), "lock basic"
// only movement and jumping, so the hero can still fight where it must stand.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/character/InputIntent.h"

namespace kage {

class Transform;

class CharacterInput final : public Behaviour {
  public:
    // Movement is relative to this camera's facing; without one, to the world's axes.
    Ref<Transform> cameraTransform;

    void Update() override;

    // A button press, kept until a reader takes it or a lock drops it.
    void Press(HeroButton button);
    // Takes a waiting press; false while locked out of that button.
    [[nodiscard]] bool Consume(HeroButton button);

    void SetDrawHeld(bool held) { intent_.drawHeld = held; }
    void SetBlockHeld(bool held) { intent_.blockHeld = held; }
    void SetRun(bool run) { intent_.run = run; }
    // The driver's and AI-like scripted steering: world-space direction, overrides the axes
    // until cleared with a zero vector.
    void SetMoveOverride(Vector3 worldDirection);

    void LockAllInput(bool value);
    void LockBasicInput(bool value);
    // Clears both locks.
    void ReleaseInput();
    [[nodiscard]] bool lockAll() const { return lockAll_; }
    [[nodiscard]] bool lockBasic() const { return lockBasic_; }

    // The intent as the locks let it through.
    [[nodiscard]] InputIntent intent() const;
    // The wished direction of travel on the ground, length 0..1.
    [[nodiscard]] Vector3 MoveDirection() const;

  private:
    [[nodiscard]] bool Allowed(HeroButton button) const;
    void DropPresses();

    InputIntent intent_;
    Vector3 moveOverride_;
    std::array<bool, static_cast<size_t>(HeroButton::Count)> pressed_{};
    bool lockAll_ = false;
    bool lockBasic_ = false;
};

}  // namespace kage
