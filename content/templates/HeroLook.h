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

}  // namespace kage::content
