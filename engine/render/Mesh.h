#pragma once
// Triangle geometry in an object's local space (metres). A mesh does not change once made, so
// renderers share it through std::shared_ptr<const Mesh>. Each triangle's front is the side its
// normal cross(b - a, c - a) points to; the renderer shades every face flat.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace kage {

class Mesh {
  public:
    // `indices` holds three vertex indices per triangle, each below vertices.size().
    Mesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);

    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<uint32_t>& indices() const { return indices_; }
    [[nodiscard]] size_t triangleCount() const { return indices_.size() / 3; }
    // A sphere around the local origin that holds every vertex.
    [[nodiscard]] float boundingRadius() const { return boundingRadius_; }

  private:
    std::vector<Vector3> vertices_;
    std::vector<uint32_t> indices_;
    float boundingRadius_ = 0;
};

}  // namespace kage
