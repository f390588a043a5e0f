/*
 * An object without an animator still wins the mission, and each further hero entry repeats both
 * steps.
 */
#include "game/levels/TriggerScripting.h"

#include "game/levels/ControlLayout.h"
#include "game/missions/MissionOutcome.h"

namespace kage {

void TriggerScripting::OnTriggerEnter(Collider& other) {
    if (!ControlLayout::IsHero(other)) return;
    if (anim) anim->SetTrigger("Change");
    MissionOutcome::Victory(kVictoryDelay);
}

}  // namespace kage
