#pragma once
// Ground heights sampled on a square grid: `resolution` samples a side over `sizeX` by `sizeZ`
// metres, centred on its object. Plain data shared by the ground's collider, mesh and
// navigation mesh, so all three agree.
#include <vector>

#include "engine/core/Math.h"

namespace kage {

struct HeightField {
    float sizeX = 10;
    float sizeZ = 10;
    int resolution = 2;          // samples along each side, at least 2
    std::vector<float> heights;  // resolution * resolution, row by row along +z, x within a row

    // A flat field at height 0.
    [[nodiscard]] static HeightField Flat(float sizeX, float sizeZ, int resolution);

    [[nodiscard]] float Sample(int ix, int iz) const;
    void Set(int ix, int iz, float height);
    // The local point of sample (ix, iz).
    [[nodiscard]] Vector3 Vertex(int ix, int iz) const;
    // The height at a local point, bilinear between samples; the edge height outside.
    [[nodiscard]] float HeightAt(float x, float z) const;
    [[nodiscard]] float minHeight() const;
    [[nodiscard]] float maxHeight() const;
};

}  // namespace kage
