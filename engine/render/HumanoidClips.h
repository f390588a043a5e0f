#pragma once
// The humanoid's clips, made in code from key poses (see engine/README.md "Humanoid
// animation" for the list). Attack clips carry a "Hit" event at the moment the swing
// strikes; the bow's release clip a "Release" event.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/AnimationClip.h"

namespace kage {

class HumanoidClips {
  public:
    static constexpr const char* kHitEvent = "Hit";
    static constexpr const char* kReleaseEvent = "Release";
    // Weapon kinds in the order of the "WeaponKind" parameter, 0 (unarmed) first.
    static constexpr const char* kWeaponKinds[] = {"Unarmed", "Axe",    "Club", "Mace",
                                                   "Sword",   "Hammer", "Bow"};
    static constexpr int kBowKind = 6;

    // Every clip by name, made on first use.
    [[nodiscard]] static const std::map<std::string, std::shared_ptr<const AnimationClip>,
                                        std::less<>>&
    All();
    // The clip of that name, or nullptr.
    [[nodiscard]] static std::shared_ptr<const AnimationClip> Get(std::string_view name);
    // The name of swing 1 or 2 of a weapon kind ("Axe_Attack1", "Unarmed_Attack2", ...);
    // empty for the bow and unknown kinds.
    [[nodiscard]] static std::string AttackName(int weaponKind, int swing);
};

}  // namespace kage
