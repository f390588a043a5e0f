#pragma once
// Draws a mesh at its object's Transform with the renderer's first material (white when it has
// none). Objects inactive in the hierarchy, disabled renderers and renderers without a mesh are
// not drawn.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace kage {

class MeshRenderer final : public Renderer {
  public:
    std::shared_ptr<const Mesh> mesh;
    // Opaque surfaces darken what lies behind them from the sun.
    bool castShadows = true;
};

}  // namespace kage
