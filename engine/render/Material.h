#pragma once
// How a surface looks. Shared between renderers through std::shared_ptr: changing a shared
// material changes every renderer that uses it.
#include <string>

#include "engine/core/Math.h"

namespace kage {

class Material {
  public:
    std::string name;
    // The surface's colour under light; its alpha below 1 makes the surface translucent (drawn
    // after the opaque world, blended, casting no shadow).
    Color color = Color::white();
    // Light the surface gives off by itself, added after lighting and fog; bright emissive
    // colours glow when bloom is on.
    Color emissive = Color::black();

    [[nodiscard]] bool translucent() const { return color.a < 1; }
};

}  // namespace kage
