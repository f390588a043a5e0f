/*
 * Translates between layer names and numbers through one table fixed at compile time, and combines
 * named layers into a mask. Unnamed slots hold empty views.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace kage {
namespace {

// Engine layers first, then the game's own from 8 on; the others stay unnamed.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kNames = [] {
    std::array<std::string_view, LayerMask::kLayerCount> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Player";
    names[9] = "Enemy";
    names[10] = "Ground";
    names[11] = "Trigger";
    names[12] = "Companion";
    return names;
}();

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match slot 3, the first unnamed one.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (kNames[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return std::string(kNames[static_cast<size_t>(layer)]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name becomes -1, whose Bit is 0. "Player" and "Ground" give 256 | 1024 = 1280.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace kage
