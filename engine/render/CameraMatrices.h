#pragma once
// A camera's view and projection as OpenGL takes them. Engine-internal: the world renderer and
// Camera's own projections share them.
#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace kage {

struct CameraMatrices {
    glm::mat4 view;
    glm::mat4 projection;

    // For a picture of `aspect` (width / height). The engine's world has +z forward
    // (left-handed); OpenGL's eye space looks down -z, so the view mirrors z.
    [[nodiscard]] static CameraMatrices Of(const Camera& camera, float aspect);
};

}  // namespace kage
