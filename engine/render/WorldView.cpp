/*
 * Turns the scene into the lists the world is drawn from. Build takes the matrices from the main
 * camera, then the sun and the sphere its shadow map covers, and only then sorts what Gather
 * found: opaque objects in view, shadow casters near that sphere, and translucent objects in view.
 * Opaque objects and casters are grouped by mesh for instancing, while translucent ones keep their
 * depth order. In all three lists a batch is a mesh with a start and a count into one instance
 * array.
 */
#include "engine/render/WorldView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMatrices.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"

namespace kage {
namespace {

glm::vec3 Vec(Vector3 v) { return {v.x, v.y, v.z}; }
glm::vec4 Vec(Color c) { return {c.r, c.g, c.b, c.a}; }
// The glm constructor takes w first.
glm::quat Quat(Quaternion q) { return {q.w, q.x, q.y, q.z}; }

// Reads right to left for a vertex: scaled, then turned, then moved.
glm::mat4 ModelMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), Vec(t.position())) * glm::mat4_cast(Quat(t.rotation()));
    return glm::scale(m, Vec(t.lossyScale()));
}

struct Frustum {
    glm::vec4 planes[6];

    // A point is inside when -w <= x, y, z <= w in clip space, so w + row and w - row give the two
    // planes of an axis, positive inside. glm indexes by column first, hence m[0][i] to m[3][i]
    // for row i.
    explicit Frustum(const glm::mat4& m) {
        for (int i = 0; i < 3; ++i) {
            glm::vec4 row(m[0][i], m[1][i], m[2][i], m[3][i]);
            glm::vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
            planes[2 * i] = w + row;
            planes[2 * i + 1] = w - row;
        }
    }
    // The planes are not normalised, so the radius is multiplied by the normal's length instead:
    // with length 2 and radius 3, the sphere is out below -6. A sphere just outside a corner may
    // still count as seen, which costs a draw but loses no object.
    [[nodiscard]] bool Sees(glm::vec3 centre, float radius) const {
        for (const glm::vec4& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius * glm::length(glm::vec3(p)))
                return false;
        }
        return true;
    }
};

struct Sphere {
    glm::vec3 centre{0};
    float radius = 0;
};

// What each visible renderer contributes.
struct Item {
    const Mesh* mesh;
    MeshInstance instance;
    Sphere bounds;
    bool castShadows;
    bool translucent;
};

// Groups instances by mesh, keeping the order in which meshes first appear.
class Grouper {
  public:
    // The index stored for a new mesh is the place its group is about to take, so it must be read
    // before push_back.
    void Add(const Item& item) {
        auto [slot, added] = index_.try_emplace(item.mesh, groups_.size());
        if (added) groups_.push_back({item.mesh, {}});
        groups_[slot->second].second.push_back(item.instance);
    }
    // Meshes added as A, B, A become batches A (start 0, count 2) and B (start 2, count 1).
    [[nodiscard]] InstanceList Finish() const {
        InstanceList list;
        for (const auto& [mesh, instances] : groups_) {
            list.batches.push_back({mesh, list.instances.size(), instances.size()});
            list.instances.insert(list.instances.end(), instances.begin(), instances.end());
        }
        return list;
    }

  private:
    std::map<const Mesh*, size_t> index_;
    std::vector<std::pair<const Mesh*, std::vector<MeshInstance>>> groups_;
};

// Farthest first; each run of one mesh is a batch.
InstanceList BackToFront(std::vector<const Item*> items, glm::vec3 eye) {
    // The stable sort keeps equally distant items in gathering order, so they do not swap at
    // random.
    std::stable_sort(items.begin(), items.end(), [eye](const Item* a, const Item* b) {
        return glm::distance(a->bounds.centre, eye) > glm::distance(b->bounds.centre, eye);
    });
    InstanceList list;
    for (const Item* item : items) {
        // Merges neighbours alone, since joining farther ones would break the depth order: A, A,
        // B, A gives three batches.
        if (list.batches.empty() || list.batches.back().mesh != item->mesh)
            list.batches.push_back({item->mesh, list.instances.size(), 0});
        list.instances.push_back(item->instance);
        ++list.batches.back().count;
    }
    return list;
}

// A sphere round the part of the view the shadow map covers (from the eye to kShadowDistance).
Sphere ShadowFocus(const Camera& camera, float aspect) {
    float d = std::min(camera.farClipPlane, WorldView::kShadowDistance);
    float tanY = std::tan(glm::radians(camera.fieldOfView) / 2);
    // The squared distance from the view axis to a corner of the view, at depth 1.
    float k = tanY * tanY * (1 + aspect * aspect);
    // The point on the axis equally far from the eye and the far corners, held at d for wide
    // views. With d = 100 and k = 0.5, along is 75 and the radius is sqrt(25² + 5000) = 75. The
    // radius does not depend on where the camera looks, so the texel size in SunMatrix stays
    // steady as it turns.
    float along = std::min(d, d * (1 + k) / 2);
    float radius = std::sqrt((d - along) * (d - along) + d * d * k);
    const Transform& t = camera.transform();
    return {Vec(t.position()) + Vec(t.forward()) * along, radius};
}

glm::mat4 SunMatrix(glm::vec3 direction, Sphere focus, int shadowMapSize) {
    // lookAt breaks down when up is parallel to the direction, so a nearly vertical sun uses z.
    glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 turn = glm::lookAt(glm::vec3(0), direction, up);
    glm::vec4 c = turn * glm::vec4(focus.centre, 1);
    // Moves the centre in whole shadow map texels, or shadow edges would shimmer as the camera
    // moves. Radius 64 and size 2048 give a texel of 0.0625, and x = 10.1 becomes 10.0625.
    float texel = 2 * focus.radius / static_cast<float>(shadowMapSize);
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    glm::vec3 centre = glm::vec3(glm::inverse(turn) * c);
    float r = focus.radius;
    // Looking from 2r before the centre with a depth range of 4r puts the sphere between r and 3r,
    // leaving a margin of r on both sides.
    glm::mat4 view = glm::lookAt(centre - direction * (2 * r), centre, up);
    return glm::ortho(-r, r, -r, r, 0.0f, 4 * r) * view;
}

// Writes focus only if the sun casts shadows; otherwise the caller's sphere stays as it was.
// Without a sun the default SunView is returned.
SunView Sun(const Camera& camera, float aspect, int shadowMapSize, Sphere& focus) {
    SunView sun;
    Light* light = Light::sun();
    if (light == nullptr) return sun;
    sun.direction = glm::normalize(Vec(light->transform().forward()));
    sun.color = glm::vec3(Vec(light->color)) * light->intensity;
    sun.shadows = light->shadows;
    sun.shadowMapSize = shadowMapSize;
    if (sun.shadows) {
        focus = ShadowFocus(camera, aspect);
        sun.viewProjection = SunMatrix(sun.direction, focus, shadowMapSize);
    }
    return sun;
}

// Takes objects out of view too, since they may throw a shadow into it; Build does the culling.
std::vector<Item> Gather(WorldView& view) {
    std::vector<Item> items;
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh) continue;
        ++view.objects;
        const Transform& t = renderer->transform();
        auto material = renderer->material();
        Color color = material ? material->color : Color::white();
        Color emissive = material ? material->emissive : Color::black();
        Vector3 scale = t.lossyScale();
        // The largest axis scale keeps the sphere round the mesh under uneven scaling: scale (1,
        // -3, 2) turns radius 0.5 into 1.5.
        float grow = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        // Items and batches carry raw mesh pointers; the view stores the mesh's own handle under
        // the same pointer.
        view.meshes.emplace(renderer->mesh.get(), renderer->mesh);
        items.push_back({renderer->mesh.get(),
                         {ModelMatrix(t), Vec(color), Vec(emissive)},
                         {Vec(t.position()), renderer->mesh->boundingRadius() * grow},
                         renderer->castShadows,
                         color.a < 1});
    }
    return items;
}

}  // namespace

std::optional<WorldView> WorldView::Build(float aspect, int shadowMapSize) {
    Camera* camera = Camera::main();
    if (camera == nullptr) return std::nullopt;
    WorldView view;
    CameraMatrices matrices = CameraMatrices::Of(*camera, aspect);
    view.view = matrices.view;
    view.projection = matrices.projection;
    view.eye = Vec(camera->transform().position());
    view.farClip = camera->farClipPlane;
    Sphere focus;
    view.sun = Sun(*camera, aspect, shadowMapSize, focus);

    Frustum frustum(view.projection * view.view);
    Grouper opaque;
    Grouper casters;
    std::vector<const Item*> translucent;
    // translucent holds pointers into this vector, so it must not grow or move until BackToFront
    // has run.
    std::vector<Item> items = Gather(view);
    for (const Item& item : items) {
        bool seen = frustum.Sees(item.bounds.centre, item.bounds.radius);
        if (seen && item.translucent) translucent.push_back(&item);
        // Translucent objects cast no shadow, whatever castShadows says.
        if (item.translucent) continue;
        if (seen) opaque.Add(item);
        // Tested against the shadow sphere and not the frustum, so an object behind the camera can
        // still cast into view. The shadows check comes first because focus is unset without it.
        if (view.sun.shadows && item.castShadows &&
            glm::distance(item.bounds.centre, focus.centre) < focus.radius + item.bounds.radius)
            casters.Add(item);
    }
    view.opaque = opaque.Finish();
    view.casters = casters.Finish();
    view.translucent = BackToFront(std::move(translucent), view.eye);
    return view;
}

}  // namespace kage
