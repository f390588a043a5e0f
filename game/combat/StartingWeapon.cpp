/*
 * Equips the weapon set in the scene through the HUD's controls, a fixed delay after each
 * game-start event that arrives while this component is enabled.
 */
#include "game/combat/StartingWeapon.h"

#include "engine/core/Ref.h"
#include "game/missions/HudMenuManager.h"

namespace kage {

void StartingWeapon::OnEnable() {
    gameStartToken_ = HudMenuManager::onGameStart.Add([self = Ref<StartingWeapon>(*this)] {
        if (!self) return;
        self->Invoke(
            [self] {
                // Checked again here because either object may have gone during the delay.
                if (self && PlayerUIManager::instance)
                    PlayerUIManager::instance->Equip(self->weapon);
            },
            PlayerUIManager::kStartEquipDelay);
    });
}

void StartingWeapon::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStartToken_);
    gameStartToken_ = 0;
}

}  // namespace kage
