/*
 * Tracks which item fills each inventory position and which one each equip area holds, showing and
 * hiding the items' objects to match. EquipWeapon picks the area and may set a due time for the
 * shield; Update later acts on it through EquipItemToArea, the path direct requests take too. The
 * weapon and shield queries read the areas afresh, so they follow a change at once.
 */
#include "packages/character/ItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kage {

void ItemManager::SetItem(ItemKind position, Item& item) {
    items_[static_cast<size_t>(position)] = &item;
    item.gameObject().SetActive(false);
}

Item* ItemManager::item(ItemKind position) const {
    return items_[static_cast<size_t>(position)].get();
}

void ItemManager::EquipItemToArea(int position, int area) {
    if (position < 0 || position >= kItemCount || area < 0 || area > 1) return;
    Item* chosen = items_[static_cast<size_t>(position)].get();
    if (chosen == nullptr) return;
    // Without this test, equipping the item already held would hide and show it again and raise
    // both events.
    if (equipped(area) == chosen) return;
    UnequipArea(area);
    areas_[static_cast<size_t>(area)] = chosen;
    chosen->gameObject().SetActive(true);
    onEquipItem.Invoke(area, *chosen);
}

void ItemManager::UnequipArea(int area) {
    if (area < 0 || area > 1) return;
    Item* held = equipped(area);
    if (held == nullptr) return;
    // Cleared before the event, so a listener that calls hasBow or weaponKind already finds the
    // area empty.
    areas_[static_cast<size_t>(area)] = nullptr;
    held->gameObject().SetActive(false);
    onUnequipItem.Invoke(area, *held);
}

void ItemManager::UnequipBothHands() {
    shieldDueAt_.reset();
    UnequipArea(kWeaponArea);
    UnequipArea(kOtherArea);
}

void ItemManager::EquipWeapon(ItemKind weapon) {
    if (weapon == ItemKind::Bow || weapon == ItemKind::Shield) {
        EquipItemToArea(static_cast<int>(weapon), kOtherArea);
        return;
    }
    EquipItemToArea(static_cast<int>(weapon), kWeaponArea);
    // A second weapon within the delay restarts it: with 0.5 s, calls at 10.0 and 10.3 bring the
    // shield at 10.8.
    if (weapon != ItemKind::Mace) shieldDueAt_ = Time::time + shieldDelay;
}

void ItemManager::Update() {
    // The small tolerance accepts a frame that misses the due time by rounding alone.
    if (!shieldDueAt_ || Time::time + 1e-6 < *shieldDueAt_) return;
    shieldDueAt_.reset();
    EquipItemToArea(static_cast<int>(ItemKind::Shield), kOtherArea);
}

Item* ItemManager::equipped(int area) const {
    if (area < 0 || area > 1) return nullptr;
    return areas_[static_cast<size_t>(area)].get();
}

int ItemManager::weaponKind() const {
    // The bow sits in the other hand, so it is asked first and outranks a weapon still held in
    // area 0.
    if (hasBow()) return AnimatorWeaponKind(ItemKind::Bow);
    const Item* weapon = equipped(kWeaponArea);
    return weapon != nullptr ? AnimatorWeaponKind(weapon->kind) : 0;
}

bool ItemManager::hasShield() const {
    const Item* other = equipped(kOtherArea);
    return other != nullptr && other->kind == ItemKind::Shield;
}

bool ItemManager::hasBow() const {
    const Item* other = equipped(kOtherArea);
    return other != nullptr && other->kind == ItemKind::Bow;
}

}  // namespace kage
