#pragma once
// Layer names and masks. An object's layer is GameObject::layer (0..31); a mask has bit
// (1 << layer) set for each layer it takes in.
#include <initializer_list>
#include <string>
#include <string_view>

namespace kage {

inline constexpr int kAllLayers = ~0;

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;

    // The layer of that name, or -1 when no layer has it.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range one.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    // The mask bit of one layer; 0 for a layer outside 0..31.
    [[nodiscard]] static constexpr int Bit(int layer) {
        if (layer < 0 || layer >= kLayerCount) return 0;
        return static_cast<int>(1u << static_cast<unsigned>(layer));
    }
};

}  // namespace kage
