#pragma once
// The game's authored content: every scene and template builder, registered with the engine.
#include <string_view>

#include "content/scenes/BootScene.h"

namespace kage::content {

// The scene a new run starts in.
inline constexpr std::string_view kFirstScene = kBootSceneName;

// Registers every scene and template; call once before the first scene loads.
void RegisterContent();

}  // namespace kage::content
