#pragma once
// The weapon a level hands the hero when play starts, for the levels whose modes no mission
// rule arms (the second campaign and team battle): the weapon buttons stay as the HUD shows
// them, and this weapon comes into the hand as a mission's own weapon does, half a second
// after play.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/combat/PlayerUIManager.h"

namespace kage {

class StartingWeapon final : public Behaviour {
  public:
    // ---- scene settings ----
    PlayerUIManager::CurrentlyEquipedWeapon weapon = PlayerUIManager::CurrentlyEquipedWeapon::Sword;

    void OnEnable() override;
    void OnDisable() override;

  private:
    ListenerToken gameStartToken_ = 0;
};

}  // namespace kage
