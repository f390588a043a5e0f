/*
 * Every hero entry asks for victory again, since nothing here switches the volume off.
 */
#include "game/levels/LevelMyTask.h"

#include "game/levels/ControlLayout.h"
#include "game/missions/MissionOutcome.h"

namespace kage {

void LevelMyTask::OnTriggerEnter(Collider& other) {
    if (ControlLayout::IsHero(other)) MissionOutcome::Victory(kVictoryDelay);
}

}  // namespace kage
