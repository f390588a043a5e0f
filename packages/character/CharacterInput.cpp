/*
 * Stores raw input and applies the locks when it is read, so a held state or steering override
 * comes back as soon as a lock is released. Presses work differently: each button has one waiting
 * slot, which a lock empties for good.
 */
#include "packages/character/CharacterInput.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/core/Transform.h"

namespace kage {

void CharacterInput::Update() {
    intent_.horizontal = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    intent_.vertical = std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f);
    intent_.lookX = Input::GetAxis("Mouse X");
}

void CharacterInput::Press(HeroButton button) {
    if (Allowed(button)) pressed_[static_cast<size_t>(button)] = true;
}

// The slot is cleared even when the button is locked, so a refused press cannot fire later. Two
// presses before one read count as one.
bool CharacterInput::Consume(HeroButton button) {
    bool& slot = pressed_[static_cast<size_t>(button)];
    const bool was = slot && Allowed(button);
    slot = false;
    return was;
}

void CharacterInput::SetMoveOverride(Vector3 worldDirection) {
    worldDirection.y = 0;
    // Only directions longer than 1 are shortened: (3, 0, 4) becomes (0.6, 0, 0.8), while (0.3, 0,
    // 0.4) keeps its half speed.
    moveOverride_ = worldDirection.magnitude() > 1 ? worldDirection.normalized() : worldDirection;
}

void CharacterInput::LockAllInput(bool value) {
    lockAll_ = value;
    if (value) DropPresses();
}

void CharacterInput::LockBasicInput(bool value) {
    lockBasic_ = value;
    if (value) {
        pressed_[static_cast<size_t>(HeroButton::Jump)] = false;
        pressed_[static_cast<size_t>(HeroButton::Crouch)] = false;
    }
}

void CharacterInput::ReleaseInput() {
    lockAll_ = false;
    lockBasic_ = false;
}

InputIntent CharacterInput::intent() const {
    InputIntent out = intent_;
    if (lockAll_ || lockBasic_) {
        out.horizontal = 0;
        out.vertical = 0;
    }
    if (lockAll_) {
        out.lookX = 0;
        out.drawHeld = false;
        out.blockHeld = false;
    }
    return out;
}

Vector3 CharacterInput::MoveDirection() const {
    if (lockAll_ || lockBasic_) return {};
    if (moveOverride_.magnitude() > 0) return moveOverride_;
    Vector3 forward = Vector3::forward();
    Vector3 right = Vector3::right();
    if (cameraTransform) {
        forward = cameraTransform->forward();
        forward.y = 0;
        // A camera looking straight down has almost no level part to normalize, so world forward
        // stands in.
        forward = forward.magnitude() > 1e-3f ? forward.normalized() : Vector3::forward();
        right = Vector3::Cross(Vector3::up(), forward);
    }
    Vector3 move = right * intent_.horizontal + forward * intent_.vertical;
    return move.magnitude() > 1 ? move.normalized() : move;
}

bool CharacterInput::Allowed(HeroButton button) const {
    if (lockAll_) return false;
    if (!lockBasic_) return true;
    return button != HeroButton::Jump && button != HeroButton::Crouch;
}

void CharacterInput::DropPresses() {
    pressed_.fill(false);
}

}  // namespace kage
