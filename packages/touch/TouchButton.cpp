/*
 * Counts the holders of a button and reports only the first press and the last release: a finger
 * and a key together give one onPress and one onRelease. Pointer callbacks and DeviceInput both go
 * through Press and Release, Update reports the time held in between, and the sprite is chosen
 * from the same count.
 */
#include "packages/touch/TouchButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace kage {

void TouchButton::SetSprites(std::string neutral, std::string pressed) {
    neutralSprite = std::move(neutral);
    pressedSprite = std::move(pressed);
    ShowSprite();
}

void TouchButton::Press() {
    if (!IsInteractable()) return;
    if (holds_++ > 0) return;
    heldSeconds_ = 0;
    ShowSprite();
    onPress.Invoke();
}

void TouchButton::Release() {
    if (holds_ == 0) return;
    if (--holds_ == 0) LetGo();
}

void TouchButton::Awake() {
    ShowSprite();
}

void TouchButton::Update() {
    if (!IsPressed()) return;
    heldSeconds_ += Time::deltaTime;
    onHold.Invoke(heldSeconds_);
}

// A button hidden under a finger must not stay down: the finger's lift goes nowhere.
void TouchButton::OnDisable() {
    if (holds_ == 0) return;
    // Drops every holder at once; a Release that comes later finds 0 and does nothing.
    holds_ = 0;
    LetGo();
}

bool TouchButton::OnTouch(Vector2 /*canvasPoint*/) {
    Press();
    Release();
    return true;
}

bool TouchButton::OnPointerDown(Vector2 /*canvasPoint*/) {
    Press();
    return true;
}

void TouchButton::OnPointerUp(Vector2 /*canvasPoint*/) {
    Release();
}

void TouchButton::ShowSprite() {
    if (auto* image = gameObject().GetComponent<Image>()) {
        image->sprite = IsPressed() ? pressedSprite : neutralSprite;
    }
}

void TouchButton::LetGo() {
    ShowSprite();
    onRelease.Invoke();
}

}  // namespace kage
