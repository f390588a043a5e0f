#pragma once
// Shows the equipped variant of one weapon kind on the hero's weapon holder in a mission, each
// time the holder is shown. Melee kinds: variant objects, of which the scene keeps all but
// entry 0 hidden; the bow: one mesh whose material is the variant.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage {

class WeaponSkin : public Behaviour {
  public:
    // ---- scene settings ----
    SelectedWeaponType weaponType = SelectedWeaponType::Axe;
    std::vector<Ref<GameObject>> weapons;  // by variant index (melee kinds)
    Ref<Renderer> bowMesh;
    std::vector<std::shared_ptr<Material>> bowMats;  // by variant index (bow)

    void OnEnable() override;

  private:
    void ShowWeapon(int equipped) const;
    void DressBow(int equipped) const;
};

}  // namespace kage
