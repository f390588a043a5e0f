/*
 * Lets the armory handle the weapon kinds with one set of code. Each table entry holds pointers to
 * one kind's profile functions and to its price list, and Of picks the entry by the kind's integer
 * value.
 */
#include "game/armory/WeaponCategory.h"

#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;

// Rows must stand in the enum's order, because Of indexes by value. The four function types
// differ, so swapping two within a row does not compile, but a function of another kind in the
// wrong row does and would mix up their profile data.
constexpr WeaponCategory kCategories[WeaponCategory::kCount] = {
    {&Prefs::GetCurrentlySelectedAxe, &Prefs::SetCurrentlySelectedAxe, &Prefs::GetUnlockAxe,
     &Prefs::SetUnlockAxe, &GameData::axePrices},
    {&Prefs::GetCurrentlySelectedClub, &Prefs::SetCurrentlySelectedClub, &Prefs::GetUnlockClub,
     &Prefs::SetUnlockClub, &GameData::clubPrices},
    {&Prefs::GetCurrentlySelectedMace, &Prefs::SetCurrentlySelectedMace, &Prefs::GetUnlockMace,
     &Prefs::SetUnlockMace, &GameData::macePrices},
    {&Prefs::GetCurrentlySelectedSword, &Prefs::SetCurrentlySelectedSword, &Prefs::GetUnlockSword,
     &Prefs::SetUnlockSword, &GameData::swordPrices},
    {&Prefs::GetCurrentlySelectedHammer, &Prefs::SetCurrentlySelectedHammer,
     &Prefs::GetUnlockHammer, &Prefs::SetUnlockHammer, &GameData::hammerPrices},
    {&Prefs::GetCurrentlySelectedBow, &Prefs::SetCurrentlySelectedBow, &Prefs::GetUnlockBow,
     &Prefs::SetUnlockBow, &GameData::bowPrices},
};

}  // namespace

const WeaponCategory* WeaponCategory::Of(SelectedWeaponType type) {
    const auto index = static_cast<int>(type);
    if (index < 0 || index >= kCount) return nullptr;
    // The entry is a constant with static lifetime, so callers may keep the pointer and must not
    // delete it.
    return &kCategories[index];
}

std::optional<int> WeaponCategory::PriceOf(const GameData& data, int index) const {
    // The member pointer selects this kind's list inside the given GameData. With 5 prices, index
    // 5 gives an empty result, which differs from a price of 0.
    const std::vector<int>& list = data.*prices;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
    return list[static_cast<size_t>(index)];
}

}  // namespace kage
