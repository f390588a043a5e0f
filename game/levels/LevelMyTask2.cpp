/*
 * Other colliders change nothing, and without a levelChestObj the volume still switches itself
 * off.
 */
#include "game/levels/LevelMyTask2.h"

#include "game/levels/ControlLayout.h"

namespace kage {

void LevelMyTask2::OnTriggerEnter(Collider& other) {
    if (!ControlLayout::IsHero(other)) return;
    gameObject().SetActive(false);
    if (levelChestObj) levelChestObj->SetActive(true);
}

}  // namespace kage
