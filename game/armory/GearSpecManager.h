#pragma once
// The name and the four spec bars (damage, accuracy, fire rate, stability) of the weapon on
// the armory's stage. Bar levels are fixed per kind and variant; variant 0, and any variant
// past the table, changes only the name, so the bars keep what they showed before.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage {

class GearSpecManager : public Behaviour {
  public:
    // One kind's bar levels for one variant, each from 0 to 1.
    struct Bars {
        float damage;
        float accuracy;
        float fireRate;
        float stability;
    };
    static constexpr int kFirstRatedVariant = 1;
    static constexpr int kLastRatedVariant = 5;

    // ---- scene settings ----
    std::vector<std::string> AxeName;  // names by variant index, one list per kind
    std::vector<std::string> clubName;
    std::vector<std::string> maceName;
    std::vector<std::string> swordName;
    std::vector<std::string> hammerName;
    std::vector<std::string> bowName;
    Ref<Text> gunsNameLabel;
    Ref<Image> damageImg;  // filled images: the fill amount is the bar's level
    Ref<Image> accuracyImg;
    Ref<Image> fireRateImg;
    Ref<Image> stabilityImg;

    void SetAxeSpecs(int gunID) { SetSpecs(SelectedWeaponType::Axe, gunID); }
    void SetClubSpecs(int gunID) { SetSpecs(SelectedWeaponType::Club, gunID); }
    void SetMaceSpecs(int gunID) { SetSpecs(SelectedWeaponType::Mace, gunID); }
    void SetSwordSpecs(int gunID) { SetSpecs(SelectedWeaponType::Sword, gunID); }
    void SetHammerSpecs(int gunID) { SetSpecs(SelectedWeaponType::Hammer, gunID); }
    void SetBowSpecs(int gunID) { SetSpecs(SelectedWeaponType::Bow, gunID); }
    // Shows variant gunID of `type`; a value outside Axe to Bow changes nothing.
    void SetSpecs(SelectedWeaponType type, int gunID);
    // The bar levels of variant gunID of `type`; nullptr for a variant without levels.
    [[nodiscard]] static const Bars* BarsOf(SelectedWeaponType type, int gunID);

  private:
    [[nodiscard]] const std::vector<std::string>* NamesOf(SelectedWeaponType type) const;
    void ShowBars(const Bars& bars) const;
};

}  // namespace kage
