/*
 * Reacts to the hero by mission and ignores missions without a case. The object revealed is
 * separate from this volume, so the volume can switch itself off right afterwards.
 */
#include "game/levels/LevelTask.h"

#include "game/levels/ControlLayout.h"

namespace kage {

void LevelTask::Reveal(bool shown) {
    if (EnableAfterComplete) EnableAfterComplete->SetActive(shown);
}

void LevelTask::OnTriggerEnter(Collider& other) {
    if (!ControlLayout::IsHero(other)) return;
    switch (ControlLayout::Mission()) {
        case 1:
        case 4:
        case 5:
        case 6:
        case 12:
        case 16:
            Reveal(true);
            gameObject().SetActive(false);
            return;
        // This volume stays active, so each later entry hides the object again.
        case 3:
            Reveal(false);
            return;
        case 19:
            ControlLayout::SwitchWeapon(ControlLayout::Weapon::Sword,
                                        {ButtonSwitch::On, ButtonSwitch::Off, ButtonSwitch::Off,
                                         ButtonSwitch::On, ButtonSwitch::Keep});
            // The sword is handed over before the next objective appears.
            Reveal(true);
            gameObject().SetActive(false);
            return;
        default:
            return;
    }
}

}  // namespace kage
