/*
 * Converts the animator's weapon kind to the armory's and returns a damage multiplier from the
 * spec bars' table, so changing a damage bar there also changes how hard the weapon hits.
 */
#include "game/armory/WeaponDamage.h"

#include "game/armory/GearSpecManager.h"
#include "game/armory/WeaponCategory.h"

namespace kage {
namespace {

// The animator's melee kinds 1 to 5 are the armory's Axe to Hammer.
constexpr int kFirstMeleeKind = 1;
constexpr int kLastMeleeKind = 5;

}  // namespace

float WeaponDamage::Scale(int weaponKind) {
    if (weaponKind < kFirstMeleeKind || weaponKind > kLastMeleeKind) return 1;
    const auto type = static_cast<SelectedWeaponType>(weaponKind - kFirstMeleeKind);
    // Kinds 1 to 5 become 0 to 4 here, within Of's range, so its result is used without a null
    // check.
    const GearSpecManager::Bars* equipped = GearSpecManager::BarsOf(type, WeaponCategory::Of(type)->getEquipped());
    const GearSpecManager::Bars* first = GearSpecManager::BarsOf(type, GearSpecManager::kFirstRatedVariant);
    if (equipped == nullptr) return 1;
    // An axe of variant 5 gives 0.8 / 0.5 = 1.6. The divisor must stay above zero in each melee
    // kind's first row.
    return equipped->damage / first->damage;
}

}  // namespace kage
