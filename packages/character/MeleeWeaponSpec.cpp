#include "packages/character/MeleeWeaponSpec.h"

#include <array>
#include <cstddef>

namespace kage {
namespace {

// Body blows to fell a 100 hit-point bandit, light swing: fists 10, axe 3, club 4, mace 3,
// sword 3, hammer 2.
constexpr std::array<MeleeWeaponSpec, 6> kSpecs = {{
    {10, 15, 1.2f, 90, 1.0f},   // unarmed: quick and close
    {34, 50, 1.8f, 100, 1.0f},  // axe
    {25, 40, 1.7f, 110, 1.1f},  // club
    {34, 45, 1.7f, 90, 0.95f},  // mace
    {40, 55, 2.0f, 120, 1.2f},  // sword: the longest reach, the fastest
    {55, 80, 1.9f, 140, 0.8f},  // hammer: slow, wide, crushing
}};

}  // namespace

const MeleeWeaponSpec& MeleeSpec(int weaponKind) {
    if (weaponKind < 0 || weaponKind >= static_cast<int>(kSpecs.size())) return kSpecs[0];
    return kSpecs[static_cast<size_t>(weaponKind)];
}

}  // namespace kage
