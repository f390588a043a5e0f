#pragma once
// The Arena: a test level no menu leads to (the driver's `load Arena`). The level file
// content/levels/Arena.json with its walkers, a capsule stand-in for the hero that the
// movement axes walk, an orbiting camera, the sun and the mission music. docs/scenes.md has
// its object tree.
#include <string_view>

namespace kage {
class Scene;
}

namespace kage::content {

inline constexpr std::string_view kArenaSceneName = "Arena";
inline constexpr std::string_view kArenaWalkerTemplate = "ArenaWalker";

void BuildArenaScene(Scene& scene);
// A dressed humanoid that walks the path it is given on a navigation agent.
void RegisterArenaWalkerTemplate();

}  // namespace kage::content
