#pragma once
// Builds a level's scene objects under a level object: the ground (a TerrainCollider on layer
// "Ground"), boxes, water volumes (trigger colliders on layer "Water"), ladders (a climbable
// wall marker with a navigation link), paths, characters from their templates, sound sources
// and the spawn point, and a NavMeshSurface so the level's navigation mesh is built when the
// level object is activated. Object names are the file's names.
#include "content/world/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HeightField.h"

namespace kage {
class Scene;
}

namespace kage::content {

class LevelBuilder {
  public:
    // The level object, inactive, as a root of the active scene (or under `parent`).
    static GameObject& Build(const LevelData& level, Transform* parent = nullptr);
    // The level object, inactive, as a root of `scene` (one being built).
    static GameObject& Build(const LevelData& level, Scene& scene);
    // The ground's heights: the base height with each hill added on a smooth bump.
    [[nodiscard]] static HeightField GroundField(const LevelGround& ground);

  private:
    static GameObject& Fill(GameObject& root, const LevelData& level);
};

}  // namespace kage::content
