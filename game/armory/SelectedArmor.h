#pragma once
// The equipped markers on the armory's slot buttons: in the shown kind's row exactly the slot
// of the equipped variant carries its marker. A row is redrawn only by an equip in it and when
// the markers are shown with the armory; switching tabs leaves the rows as they were.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage {

class GearSelection;

class SelectedArmor : public Behaviour {
  public:
    // ---- scene settings, per kind: the slot images (their count is the row's slot count),
    // their default sprites (drawn by the scene only) and one marker per slot ----
    Ref<GearSelection> gearSelection;
    std::vector<Ref<Image>> axeImages;
    std::vector<std::string> axeDefaultSprites;
    std::vector<Ref<GameObject>> axeEquipedSprites;
    std::vector<Ref<Image>> clubImages;
    std::vector<std::string> clubDefaultSprites;
    std::vector<Ref<GameObject>> clubEquipedSprites;
    std::vector<Ref<Image>> maceImages;
    std::vector<std::string> maceDefaultSprites;
    std::vector<Ref<GameObject>> maceEquipedSprites;
    std::vector<Ref<Image>> swordImages;
    std::vector<std::string> swordDefaultSprites;
    std::vector<Ref<GameObject>> swordEquipedSprites;
    std::vector<Ref<Image>> hammerImages;
    std::vector<std::string> hammerDefaultSprites;
    std::vector<Ref<GameObject>> hammerEquipedSprites;
    std::vector<Ref<Image>> bowImages;
    std::vector<std::string> bowDefaultSprites;
    std::vector<Ref<GameObject>> bowEquipedSprites;

    void OnEnable() override { CheckEquiped(); }

    // Redraws the shown kind's row: only the equipped slot's marker is shown.
    void CheckEquiped();

  private:
    struct Row {
        size_t slots = 0;
        const std::vector<Ref<GameObject>>* markers = nullptr;  // nullptr for an unknown kind
    };
    [[nodiscard]] Row RowOf(SelectedWeaponType type) const;
};

}  // namespace kage
