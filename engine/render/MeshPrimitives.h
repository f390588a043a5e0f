#pragma once
// The world's shapes, built in code. Each shape of given dimensions is made once and shared:
// every call with the same arguments returns the same mesh. Unit shapes are scaled by their
// object's Transform; a capsule keeps round ends, so it takes its own dimensions. All are
// low-poly, centred on the local origin, with y up.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace kage {

class MeshPrimitives {
  public:
    // A cube of side 1.
    [[nodiscard]] static std::shared_ptr<const Mesh> Box();
    // Diameter 1.
    [[nodiscard]] static std::shared_ptr<const Mesh> Sphere();
    // Diameter 1, height 1, along y.
    [[nodiscard]] static std::shared_ptr<const Mesh> Cylinder();
    // Base diameter 1 at y = -0.5, apex at y = 0.5.
    [[nodiscard]] static std::shared_ptr<const Mesh> Cone();
    // Along y, `height` from end to end (at least 2 x radius).
    [[nodiscard]] static std::shared_ptr<const Mesh> Capsule(float radius, float height);
    // A square of side 1 in the x-z plane facing up: ground tiles and water surfaces.
    [[nodiscard]] static std::shared_ptr<const Mesh> Plane();
    // Ground from `heights` (row by row along z, `columns` values along x in each row) with
    // `cellSize` metres between samples, centred on the origin in x and z. Level data, so it is
    // not cached: the level keeps the mesh it made. Throws std::invalid_argument unless there
    // are at least 2 x 2 samples, heights.size() == columns x rows and cellSize > 0.
    [[nodiscard]] static std::shared_ptr<const Mesh> HeightField(const std::vector<float>& heights,
                                                                int columns, float cellSize);
};

}  // namespace kage
