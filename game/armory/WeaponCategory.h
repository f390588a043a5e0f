#pragma once
// What the armory needs to know about one weapon kind: where the profile keeps its owned flags
// and its equipped variant, and which designer price list it uses. One entry per
// SelectedWeaponType; every armory rule is the same for all six kinds.
#include <optional>
#include <vector>

#include "game/profile/GameData.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage {

struct WeaponCategory {
    static constexpr int kOwned = 3;  // the owned flag's "yes"
    static constexpr int kCount = 6;  // Axe to Bow

    int (*getEquipped)();
    void (*setEquipped)(int index);
    int (*getOwned)(int index);
    void (*setOwned)(int index, int value);
    std::vector<int> GameData::*prices;

    // The kind's entry, or nullptr for a value outside Axe to Bow.
    [[nodiscard]] static const WeaponCategory* Of(SelectedWeaponType type);

    [[nodiscard]] bool IsOwned(int index) const { return getOwned(index) == kOwned; }
    [[nodiscard]] bool IsEquipped(int index) const { return getEquipped() == index; }
    // The designer's price of variant `index`; empty when the list has no such entry.
    [[nodiscard]] std::optional<int> PriceOf(const GameData& data, int index) const;
};

}  // namespace kage
