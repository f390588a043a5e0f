/*
 * Moves the equipped marker within the row of the kind on show. The kind comes from the gear
 * selection, the marker list from RowOf and the equipped index from the profile through
 * WeaponCategory. The row is cleared first and one marker is then lit, so the previously equipped
 * slot need not be known.
 */
#include "game/armory/SelectedArmor.h"

#include "game/armory/GearSelection.h"
#include "game/armory/WeaponCategory.h"

namespace kage {

void SelectedArmor::CheckEquiped() {
    const GearSelection* selection = gearSelection.get();
    if (selection == nullptr) return;
    const SelectedWeaponType kind = selection->ShownCategory();
    const WeaponCategory* category = WeaponCategory::Of(kind);
    const Row row = RowOf(kind);
    if (category == nullptr || row.markers == nullptr) return;
    const std::vector<Ref<GameObject>>& markers = *row.markers;
    // Stops at the shorter of the two lists: with 5 slot images and 4 markers, only indexes 0 to 3
    // are visited.
    for (size_t i = 0; i < row.slots && i < markers.size(); ++i) {
        if (GameObject* marker = markers[i].get()) marker->SetActive(false);
    }
    const int equipped = category->getEquipped();
    // An equipped index without a marker leaves the row cleared, with no slot marked.
    if (equipped < 0 || static_cast<size_t>(equipped) >= markers.size()) return;
    if (GameObject* marker = markers[static_cast<size_t>(equipped)].get()) marker->SetActive(true);
}

// The image lists serve only for their length. An unmatched kind returns a default Row, whose null
// markers make CheckEquiped stop before it changes anything.
SelectedArmor::Row SelectedArmor::RowOf(SelectedWeaponType type) const {
    switch (type) {
        case SelectedWeaponType::Axe:
            return {axeImages.size(), &axeEquipedSprites};
        case SelectedWeaponType::Club:
            return {clubImages.size(), &clubEquipedSprites};
        case SelectedWeaponType::Mace:
            return {maceImages.size(), &maceEquipedSprites};
        case SelectedWeaponType::Sword:
            return {swordImages.size(), &swordEquipedSprites};
        case SelectedWeaponType::Hammer:
            return {hammerImages.size(), &hammerEquipedSprites};
        case SelectedWeaponType::Bow:
            return {bowImages.size(), &bowEquipedSprites};
    }
    return {};
}

}  // namespace kage
