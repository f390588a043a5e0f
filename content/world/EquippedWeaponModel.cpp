/*
 * Compares the carried weapon kind with each slot's index and switches every present model on or
 * off to match.
 */
#include "content/world/EquippedWeaponModel.h"

#include "game/armory/HeroWeapon.h"

namespace kage::content {

void EquippedWeaponModel::OnEnable() {
    const auto carried = static_cast<size_t>(HeroWeapon::Get());
    for (size_t kind = 0; kind < models.size(); ++kind) {
        if (GameObject* model = models[kind].get()) model->SetActive(kind == carried);
    }
}

}  // namespace kage::content
