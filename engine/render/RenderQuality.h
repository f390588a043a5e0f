#pragma once
// What the quality level buys in the world renderer.
namespace kage {

struct RenderQuality {
    int shadowMapSize = 1024;  // texels along each side of the sun's shadow map
    int samples = 0;           // multisampling per pixel; 0 is none
    bool softShadows = false;  // a wider, smoother shadow edge

    // For a QualitySettings level (clamped to the known levels).
    [[nodiscard]] static RenderQuality ForLevel(int level);
    [[nodiscard]] static RenderQuality Current();
};

}  // namespace kage
