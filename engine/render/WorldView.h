#pragma once
// One frame of the world as the renderer needs it, gathered from the loaded scenes without any
// OpenGL: the main camera's matrices, the sun, and the visible mesh renderers as instances
// grouped by mesh. Engine-internal; the world renderer draws it.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Mesh.h"

namespace kage {

struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 emissive;
};

// Instances of one mesh, a run of an InstanceList's instances.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    size_t first = 0;
    size_t count = 0;
};

using MeshOwners = std::map<const Mesh*, std::shared_ptr<const Mesh>>;

struct InstanceList {
    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> batches;
};

struct SunView {
    glm::vec3 direction{0, -1, 0};  // the way the light travels, unit length
    glm::vec3 color{0};             // colour x intensity
    bool shadows = false;
    int shadowMapSize = 0;
    glm::mat4 viewProjection{1};    // world to the shadow map's clip space
};

struct WorldView {
    // The distance from the camera that the sun's shadow map covers.
    static constexpr float kShadowDistance = 40;

    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 eye{0};
    float farClip = 1000;
    SunView sun;
    InstanceList opaque;       // in the camera's view, grouped by mesh in scene order
    InstanceList translucent;  // in view, farthest first
    InstanceList casters;      // opaque shadow casters near the camera, in or out of view
    int objects = 0;           // active mesh renderers with a mesh, seen or not
    // Holds every drawn mesh until the frame is drawn.
    MeshOwners meshes;

    // The frame seen by the main camera for a picture of that aspect ratio (width / height),
    // or nothing when there is no main camera. `shadowMapSize` snaps the shadow map to whole
    // texels, so shadows do not shimmer as the camera moves.
    [[nodiscard]] static std::optional<WorldView> Build(float aspect, int shadowMapSize);
};

}  // namespace kage
