#pragma once
// The menus' 3D stage: a plinth on dark ground under a red moon, lit by a low sun, with one
// hero a character standing on it in idle, dressed in the character's colours and build and
// carrying the weapon HeroWeapon names. The heroes start hidden; the menu shows the one it
// wants and looks at them through its preview camera.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage::content {

// Builds the stage's pieces and the heroes "character_0" .. "character_3" under `parent`
// (world objects at its origin) and returns the heroes by character index.
std::vector<Ref<GameObject>> BuildHeroStage(GameObject& parent);

}  // namespace kage::content
