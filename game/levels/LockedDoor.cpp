/*
 * Plays the refusal sound for the hero until Unlock has run; it moves no door itself.
 */
#include "game/levels/LockedDoor.h"

#include "game/levels/ControlLayout.h"

namespace kage {

void LockedDoor::OnTriggerEnter(Collider& other) {
    if (!isUnlocked && lockedSound && ControlLayout::IsHero(other)) lockedSound->Play();
}

}  // namespace kage
