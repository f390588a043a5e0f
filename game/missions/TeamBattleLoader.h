#pragma once
// Team battle's kick-off. The level loader never switches the team-battle level on, so in
// mode 3 this does; and since team battle has no briefing, once the level has registered with
// the HUD it puts the hero in the field, starts the battle as play would and shows the mode's
// objective on the instruction line for a few seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kage {

class TeamBattleLoader final : public Behaviour {
  public:
    static constexpr float kObjectiveSeconds = 4;  // game seconds before the line starts to hide

    // ---- scene settings ----
    Ref<GameObject> teamBattle;

    void Start() override;

  private:
    Routine KickOff();
};

}  // namespace kage
