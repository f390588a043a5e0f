/*
 * Reads the selected character from the profile and applies the material at that index; an index
 * outside the list leaves the mesh's material unchanged.
 */
#include "game/armory/NinjaSkinSelector.h"

#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void NinjaSkinSelector::OnEnable() {
    value = PlayerPrefsManager::GetCurrentlySelectedCharacter();
    Renderer* body = mesh.get();
    if (body == nullptr || value < 0 || static_cast<size_t>(value) >= mats.size()) return;
    body->SetMaterial(mats[static_cast<size_t>(value)]);
}

}  // namespace kage
