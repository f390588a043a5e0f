/*
 * Checks the triangle indices once, at construction, and measures the radius that boundingRadius()
 * returns.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace kage {

Mesh::Mesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (indices_.size() % 3 != 0) throw std::invalid_argument("a mesh needs whole triangles");
    for (uint32_t index : indices_) {
        if (index >= vertices_.size()) throw std::invalid_argument("a mesh index is out of range");
    }
    // Measured from the local origin, not the mesh's centre; stays 0 without vertices.
    for (Vector3 v : vertices_) boundingRadius_ = std::max(boundingRadius_, v.magnitude());
}

}  // namespace kage
