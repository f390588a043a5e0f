#pragma once
// One thing the hero can hold: an object under a hand socket, shown while equipped. Its
// inventory position is its place in the item manager's list.
#include "engine/core/Component.h"

namespace kage {

// Inventory positions of the hero's item list.
enum class ItemKind { Axe = 0, Club = 1, Mace = 2, Sword = 3, Hammer = 4, Shield = 5, Bow = 6 };

inline constexpr int kItemCount = 7;

// The animator's "WeaponKind" for a weapon in the weapon hand: 0 unarmed, 1 axe ... 6 bow.
[[nodiscard]] constexpr int AnimatorWeaponKind(ItemKind kind) {
    return kind == ItemKind::Bow ? 6 : static_cast<int>(kind) + 1;
}

[[nodiscard]] constexpr const char* ToString(ItemKind kind) {
    constexpr const char* kNames[] = {"axe", "club", "mace", "sword", "hammer", "shield", "bow"};
    return kNames[static_cast<int>(kind)];
}

class Item final : public Component {
  public:
    ItemKind kind = ItemKind::Axe;
};

}  // namespace kage
