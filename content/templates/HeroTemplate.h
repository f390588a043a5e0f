#pragma once
// The player character the level set-up makes at mission start: a humanoid rig on a capsule
// with its animator, health, input, motor, item manager holding the seven items in the
// hands, melee, bow and lock-on, and its three hit zones. Tagged "Player" on the "Player"
// layer.
#include <string_view>

namespace kage {
class GameObject;
}

namespace kage::content {

inline constexpr std::string_view kHeroTemplate = "warriorWithoutHorse";

// Builds the hero on `root`, undressed (tests that need a whole hero use it; the template
// also dresses it in the equipped character and weapons).
void BuildHero(GameObject& root);
void RegisterHeroTemplate();

}  // namespace kage::content
