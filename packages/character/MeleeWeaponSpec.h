#pragma once
// How each weapon kind fights: damage of the light and the heavy swing, reach (metres from
// the fighter's centre to where the blow still lands), arc (degrees, centred ahead) and
// speed (the swing animation's playback rate). Heavier weapons hit harder, slower and
// wider. Every variant of a kind fights as its kind.
namespace kage {

struct MeleeWeaponSpec {
    int lightDamage;
    int heavyDamage;
    float reach;
    float arc;
    float speed;
};

// By the animator's weapon kind: 0 unarmed, 1 axe, 2 club, 3 mace, 4 sword, 5 hammer. The
// bow (6) has no melee swing and gets the unarmed one.
[[nodiscard]] const MeleeWeaponSpec& MeleeSpec(int weaponKind);

}  // namespace kage
