/*
 * Chooses an effect by mission when the hero enters. Cases that break reach the shared switch-off
 * at the end and so act once per activation; cases that return leave the volume active, so
 * missions 1 and 6 ask for victory again on a later entry.
 */
#include "game/levels/LevelSecondTask.h"

#include "game/levels/ControlLayout.h"
#include "game/missions/MissionOutcome.h"

namespace kage {

// The joystick is the fifth switch; the first four are the same for every caller.
void LevelSecondTask::BowSwitch(bool joystick) {
    ControlLayout::SwitchWeapon(
        ControlLayout::Weapon::Bow,
        {ButtonSwitch::On, ButtonSwitch::Off, ButtonSwitch::Off, ButtonSwitch::Off,
         joystick ? ButtonSwitch::On : ButtonSwitch::Off});
}

void LevelSecondTask::OnTriggerEnter(Collider& other) {
    if (!ControlLayout::IsHero(other)) return;
    switch (ControlLayout::Mission()) {
        case 12:
        case 16:
            BowSwitch(false);
            break;
        case 17:
            BowSwitch(true);
            break;
        case 4:
            break;
        case 6:
            MissionOutcome::Victory(3);
            return;
        case 1:
            MissionOutcome::Victory(1);
            MissionOutcome::Victory(3);
            return;
        default:
            MissionOutcome::Victory(1);
            break;
    }
    gameObject().SetActive(false);
}

}  // namespace kage
