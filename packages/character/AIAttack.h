#pragma once
// How an AI fighter attacks: the swing the animator plays (WeaponKind), where a blow lands
// (reach and arc, checked at the swing's "Hit" moment) and its rhythm. A ranged attacker
// draws its bow for the wind-up and looses an arrow at the "Release" moment instead.
namespace kage {

struct AIAttack {
    int weaponKind = 4;           // the animator's "WeaponKind": 0 unarmed ... 6 bow
    int damage = 15;
    float reach = 1.8f;           // metres from the attacker to the target, on the ground
    float arc = 90;               // degrees, the whole arc in front of the attacker
    float windupSeconds = 0.45f;  // standing still, weapon raised, before the swing starts
    float cooldownSeconds = 1.0f; // after the swing, before the next may start
    bool ranged = false;
    float range = 18;             // a ranged attacker shoots from within this distance
    float keepDistance = 8;       // and steps back when the target comes closer than this
    float arrowSpeed = 28;        // metres a second as the arrow leaves the bow
    float grabSeconds = 0;        // a landed blow holds the target this long (a zombie's grab)
};

}  // namespace kage
