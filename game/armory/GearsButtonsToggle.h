#pragma once
// The armory's six category tabs (axe, club, mace, sword, hammer, bow) and their slot rows.
// A tab lights itself, shows its row and puts that kind's equipped weapon on the stage. Each
// opening of the armory starts on the axe tab.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage {

class GearSelection;
class GearSelectionTutorial;

class GearsButtonsToggle : public Behaviour {
  public:
    // ---- state ----
    SelectedWeaponType selectedWeaponType = SelectedWeaponType::Axe;  // the kind shown

    // ---- scene settings ----
    Ref<GearSelectionTutorial> selectionTutorial;
    Ref<GearSelection> gearSelection;
    Ref<Image> axeImage;  // each tab's image and its sprites (0 normal, 1 chosen)
    std::vector<std::string> axeSprites;
    Ref<Image> clubImage;
    std::vector<std::string> clubSprites;
    Ref<Image> maceImage;
    std::vector<std::string> maceSprites;
    Ref<Image> swordImage;
    std::vector<std::string> swordSprites;
    Ref<Image> hammerImage;
    std::vector<std::string> hammerSprites;
    Ref<Image> bowImage;
    std::vector<std::string> bowSprites;
    std::vector<Ref<GameObject>> gearContainers;  // the six slot rows, by kind

    // Opens the axe tab.
    void OnEnable() override;

    // Tab `index`: for a kind (0 to 5) lights that tab only and shows its row; in every case
    // the stage then shows the shown kind's equipped weapon.
    void OnClick_ChangeWeaponContainer(int index);

  private:
    bool opening_ = false;  // the menu's own reset to the axe tab is not the player's choice
    void LightTab(int index) const;
    void ShowRow(int index) const;
};

}  // namespace kage
