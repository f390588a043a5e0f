#pragma once
// How hard the hero's melee weapon hits: the equipped variant of its kind, read from the
// profile when the blow lands, scales the kind's blow by its damage level over the level of
// the kind's first rated variant (GearSpecManager). The starting variant 0, and any variant
// without levels, hits as the first rated one, so a better weapon bought in the armory kills
// in fewer blows.
namespace kage {

class WeaponDamage {
  public:
    // By the animator's weapon kind (1 axe ... 5 hammer); 1 for fists, the bow and the rest.
    [[nodiscard]] static float Scale(int weaponKind);
};

}  // namespace kage
