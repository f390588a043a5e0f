#pragma once
// The hero as the player sees it: the rig dressed in the ninja's outfit and each of the seven
// items given a shape of simple primitives, held forward from the hand (the items' objects
// show and hide as they are equipped).
namespace kage {
class GameObject;
}

namespace kage::content {

// `hero` is a hero built by BuildHero.
void DressHero(GameObject& hero);

}  // namespace kage::content
