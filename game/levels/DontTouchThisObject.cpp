/*
 * Starts the delayed defeat when the hero's collider leaves the trigger; other colliders are
 * ignored.
 */
#include "game/levels/DontTouchThisObject.h"

#include "game/levels/ControlLayout.h"
#include "game/missions/MissionOutcome.h"

namespace kage {

void DontTouchThisObject::OnTriggerExit(Collider& other) {
    if (ControlLayout::IsHero(other)) MissionOutcome::Defeat(kDefeatDelay);
}

}  // namespace kage
