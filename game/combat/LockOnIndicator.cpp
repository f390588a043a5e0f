/*
 * Switches an enemy's mark on and off, driven by the lock-on events that Follow subscribes to.
 */
#include "game/combat/LockOnIndicator.h"

#include "engine/core/GameObject.h"
#include "packages/character/LockOn.h"

namespace kage {

void LockOnIndicator::ShowIndicator() {
    CancelInvoke();  // a hide still pending would take down the new lock's mark
    if (indicator) indicator->SetActive(true);
}

void LockOnIndicator::HideIndicator() {
    if (indicator) indicator->SetActive(false);
}

void LockOnIndicator::HideIndicator(float time) {
    Invoke([this] { HideIndicator(); }, time);
}

void LockOnIndicator::Follow(LockOn& lockOn) {
    // The listeners capture nothing and look the mark up on the target they are handed, so one
    // subscription serves every enemy; a target without a mark is passed over.
    lockOn.onLockOn.Add([](GameObject& target) {
        if (auto* mark = target.GetComponent<LockOnIndicator>()) mark->ShowIndicator();
    });
    lockOn.onLockOff.Add([](GameObject& target) {
        if (auto* mark = target.GetComponent<LockOnIndicator>()) mark->HideIndicator();
    });
}

}  // namespace kage
