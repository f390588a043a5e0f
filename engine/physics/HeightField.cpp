/*
 * Maps a square grid of samples to local space, centred on the origin. Vertex turns an index into
 * a point; HeightAt turns a point into a blend of four samples. Both read through Sample, which
 * clamps indices to the border.
 */
#include "engine/physics/HeightField.h"

#include <algorithm>
#include <cmath>

namespace kage {

HeightField HeightField::Flat(float sizeX, float sizeZ, int resolution) {
    HeightField f;
    f.sizeX = sizeX;
    f.sizeZ = sizeZ;
    // Two samples a side leave one cell and keep the divisor resolution - 1 above zero.
    f.resolution = std::max(resolution, 2);
    f.heights.assign(static_cast<size_t>(f.resolution * f.resolution), 0.0f);
    return f;
}

float HeightField::Sample(int ix, int iz) const {
    ix = std::clamp(ix, 0, resolution - 1);
    iz = std::clamp(iz, 0, resolution - 1);
    return heights[static_cast<size_t>(iz * resolution + ix)];
}

// Unlike Sample, this does not clamp: both indices must lie in 0..resolution - 1.
void HeightField::Set(int ix, int iz, float height) {
    heights[static_cast<size_t>(iz * resolution + ix)] = height;
}

Vector3 HeightField::Vertex(int ix, int iz) const {
    const float step = 1.0f / static_cast<float>(resolution - 1);
    return {(static_cast<float>(ix) * step - 0.5f) * sizeX, Sample(ix, iz),
            (static_cast<float>(iz) * step - 0.5f) * sizeZ};
}

float HeightField::HeightAt(float x, float z) const {
    const float cells = static_cast<float>(resolution - 1);
    const float fx = std::clamp((x / sizeX + 0.5f) * cells, 0.0f, cells);
    const float fz = std::clamp((z / sizeZ + 0.5f) * cells, 0.0f, cells);
    // Stops at the last cell so that ix + 1 exists: with sizeX 10 and resolution 3, x = 5 gives fx
    // 2, ix 1, tx 1, the border sample at full weight.
    const int ix = std::min(static_cast<int>(fx), resolution - 2);
    const int iz = std::min(static_cast<int>(fz), resolution - 2);
    const float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
    const float near = Sample(ix, iz) + (Sample(ix + 1, iz) - Sample(ix, iz)) * tx;
    const float far = Sample(ix, iz + 1) + (Sample(ix + 1, iz + 1) - Sample(ix, iz + 1)) * tx;
    return near + (far - near) * tz;
}

float HeightField::minHeight() const { return *std::min_element(heights.begin(), heights.end()); }
float HeightField::maxHeight() const { return *std::max_element(heights.begin(), heights.end()); }

}  // namespace kage
