#pragma once
// Weapon kinds: the armory's tabs and the skin sets.
#include <cstdint>

namespace kage {

enum class SelectedWeaponType : int32_t {
    Axe = 0,
    Club = 1,
    Mace = 2,
    Sword = 3,
    Hammer = 4,
    Bow = 5
};

}  // namespace kage
