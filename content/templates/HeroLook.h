#pragma once
// The hero as the player sees it: the rig dressed in the equipped character's costume and each
// of the seven items given a shape of simple primitives, held forward from the hand (the items'
// objects show and hide as they are equipped). Each melee weapon holds one model a variant,
// and the bow one stave, in the metals of WeaponSkins.h; the item's WeaponSkin shows the
// variant the armory equipped whenever the item is taken in hand.
namespace kage {
class GameObject;
}

namespace kage::content {

// `hero` is a hero built by BuildHero. The character is the profile's equipped one; an index
// outside the playable characters dresses the first.
void DressHero(GameObject& hero);

// Puts the weapon of the animator's kind (1 axe ... 5 hammer in the right hand, 6 the bow in
// the left; 0 nothing) in a fighter's hand as a child "weapon", shaped as the hero's.
void ArmFighter(GameObject& fighter, int weaponKind);

}  // namespace kage::content
