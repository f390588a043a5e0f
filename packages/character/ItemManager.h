#pragma once
// The hero's items by inventory position (axe 0, club 1, mace 2, sword 3, hammer 4, shield 5,
// bow 6) and the two equip areas: 0 the weapon hand (Hand_R), 1 the other hand (Hand_L). An
// equipped item's object is shown, the others hidden.
//
// EquipWeapon follows the game's rules: a melee weapon goes to area 0 at once and, except
// for the mace, the shield follows to area 1 after `shieldDelay`; the bow goes to area 1.
// Unequipping both hands also cancels a shield still on its way, so a quick switch to the
// mace never ends with a shield.
#include <array>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/character/Item.h"

namespace kage {

class ItemManager final : public Behaviour {
  public:
    static constexpr int kWeaponArea = 0;
    static constexpr int kOtherArea = 1;
    float shieldDelay = 0.5f;

    Event<int, Item&> onEquipItem;    // area, item
    Event<int, Item&> onUnequipItem;  // area, item

    // The item at that position; set by the template that builds the hero.
    void SetItem(ItemKind position, Item& item);
    [[nodiscard]] Item* item(ItemKind position) const;

    // Equips the item at `position` to `area` at once (dropping what was there). Unknown
    // positions or areas and a missing item are ignored.
    void EquipItemToArea(int position, int area);
    void UnequipArea(int area);
    void UnequipBothHands();
    // The game's equip-by-position request (see above).
    void EquipWeapon(ItemKind weapon);

    [[nodiscard]] Item* equipped(int area) const;
    // The animator's weapon kind of what the hands hold (0 unarmed).
    [[nodiscard]] int weaponKind() const;
    [[nodiscard]] bool hasShield() const;
    [[nodiscard]] bool hasBow() const;

    void Update() override;

  private:
    std::array<Ref<Item>, kItemCount> items_;
    std::array<Ref<Item>, 2> areas_;
    std::optional<double> shieldDueAt_;
};

}  // namespace kage
