#pragma once
// Which weapon kind the hero carries in the menus: the kind of the last weapon equipped in the
// armory (each kind keeps its own equipped variant). Kept in the profile under "HeroWeapon";
// a missing or unknown value is the axe, the first kind.
#include <string_view>

#include "game/profile/SelectedWeaponType.h"

namespace kage {

class HeroWeapon {
  public:
    static constexpr std::string_view kPref = "HeroWeapon";

    [[nodiscard]] static SelectedWeaponType Get();
    static void Set(SelectedWeaponType kind);
};

}  // namespace kage
