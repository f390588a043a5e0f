/*
 * Reads the equipped variant of the configured kind on activation and shows it in one of two ways:
 * melee kinds switch objects on and off, while the bow swaps the material of a single mesh.
 */
#include "game/armory/WeaponSkin.h"

#include "game/armory/WeaponCategory.h"

namespace kage {
namespace {

// Gives null for an index outside the list, so callers need only one check for a bad index and an
// empty reference.
GameObject* At(const std::vector<Ref<GameObject>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace

void WeaponSkin::OnEnable() {
    const WeaponCategory* category = WeaponCategory::Of(weaponType);
    if (category == nullptr) return;
    const int equipped = category->getEquipped();
    if (weaponType == SelectedWeaponType::Bow) {
        DressBow(equipped);
    } else {
        ShowWeapon(equipped);
    }
}

void WeaponSkin::ShowWeapon(int equipped) const {
    // Only the default variant is hidden first: the others start hidden in the scene.
    if (GameObject* first = At(weapons, 0)) first->SetActive(false);
    // Showing must come after hiding: when variant 0 is equipped, both steps act on the same
    // object and the last one wins.
    if (GameObject* chosen = At(weapons, equipped)) chosen->SetActive(true);
}

void WeaponSkin::DressBow(int equipped) const {
    Renderer* mesh = bowMesh.get();
    // A bow variant without a material keeps the one the mesh already has.
    if (mesh == nullptr || equipped < 0 || static_cast<size_t>(equipped) >= bowMats.size()) return;
    mesh->SetMaterial(bowMats[static_cast<size_t>(equipped)]);
}

}  // namespace kage
