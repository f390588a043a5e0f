/*
 * Stores the kind as an integer and checks the range on reading, not on writing, so Get returns a
 * value from Axe to Bow whatever the profile holds.
 */
#include "game/armory/HeroWeapon.h"

#include "engine/app/PlayerPrefs.h"

namespace kage {

SelectedWeaponType HeroWeapon::Get() {
    const int stored = PlayerPrefs::GetInt(kPref);
    if (stored < static_cast<int>(SelectedWeaponType::Axe) ||
        stored > static_cast<int>(SelectedWeaponType::Bow))
        return SelectedWeaponType::Axe;
    return static_cast<SelectedWeaponType>(stored);
}

void HeroWeapon::Set(SelectedWeaponType kind) { PlayerPrefs::SetInt(kPref, static_cast<int>(kind)); }

}  // namespace kage
