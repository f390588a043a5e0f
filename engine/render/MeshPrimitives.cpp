#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace kage {
namespace {

constexpr int kRoundSegments = 8;   // around the y axis: low-poly, faceted
constexpr int kSphereRings = 6;     // pole to pole
constexpr int kCapRings = 3;        // per capsule end

struct MeshBuilder {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;

    uint32_t Add(Vector3 v) {
        vertices.push_back(v);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // The front is the side of cross(b - a, c - a).
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // a..d go round the quad so that cross(b - a, c - a) faces out.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::shared_ptr<const Mesh> Make() {
        return std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
    }
};

// One face of the unit cube: cross(u, v) == normal.
void CubeFace(MeshBuilder& b, Vector3 normal, Vector3 u, Vector3 v) {
    Vector3 centre = normal * 0.5f;
    Vector3 hu = u * 0.5f;
    Vector3 hv = v * 0.5f;
    b.Quad(b.Add(centre - hu - hv), b.Add(centre + hu - hv), b.Add(centre + hu + hv),
           b.Add(centre - hu + hv));
}

// A profile of (radius, y) points from the bottom to the top, turned round the y axis. A point of
// radius 0 is a pole: its ring collapses to one vertex and its degenerate triangles are left out.
std::shared_ptr<const Mesh> Revolve(const std::vector<Vector2>& profile) {
    MeshBuilder b;
    std::vector<std::vector<uint32_t>> rings;
    for (Vector2 p : profile) {
        std::vector<uint32_t> ring;
        int count = p.x > 0 ? kRoundSegments : 1;
        for (int j = 0; j < count; ++j) {
            float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / kRoundSegments;
            ring.push_back(b.Add({p.x * std::cos(angle), p.y, p.x * std::sin(angle)}));
        }
        rings.push_back(std::move(ring));
    }
    auto at = [](const std::vector<uint32_t>& ring, int j) {
        return ring[static_cast<size_t>(j) % ring.size()];
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const auto& low = rings[i];
        const auto& high = rings[i + 1];
        for (int j = 0; j < kRoundSegments; ++j) {
            // Going up the profile and round by increasing angle, (a, c, b) and (a, d, c) face out.
            uint32_t a = at(low, j), b1 = at(low, j + 1), c = at(high, j + 1), d = at(high, j);
            if (low.size() > 1) b.Triangle(a, c, b1);
            if (high.size() > 1) b.Triangle(a, d, c);
        }
    }
    return b.Make();
}

// Quarter circle of `rings` steps from the side (angle 0) to the pole (angle pi/2), or back.
void AddArc(std::vector<Vector2>& profile, float radius, float centreY, bool up) {
    for (int i = 0; i <= kCapRings; ++i) {
        float t = static_cast<float>(up ? i : kCapRings - i) / kCapRings;
        float angle = t * std::numbers::pi_v<float> / 2;
        float y = radius * std::sin(angle);
        profile.push_back({radius * std::cos(angle), up ? centreY + y : centreY - y});
    }
}

}  // namespace

std::shared_ptr<const Mesh> MeshPrimitives::Box() {
    static const auto mesh = [] {
        MeshBuilder b;
        CubeFace(b, Vector3::right(), Vector3::up(), Vector3::forward());
        CubeFace(b, -Vector3::right(), Vector3::forward(), Vector3::up());
        CubeFace(b, Vector3::up(), Vector3::forward(), Vector3::right());
        CubeFace(b, -Vector3::up(), Vector3::right(), Vector3::forward());
        CubeFace(b, Vector3::forward(), Vector3::right(), Vector3::up());
        CubeFace(b, -Vector3::forward(), Vector3::up(), Vector3::right());
        return b.Make();
    }();
    return mesh;
}

std::shared_ptr<const Mesh> MeshPrimitives::Sphere() {
    static const auto mesh = [] {
        std::vector<Vector2> profile;
        for (int i = 0; i <= kSphereRings; ++i) {
            float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kSphereRings;
            profile.push_back({0.5f * std::sin(angle), -0.5f * std::cos(angle)});
        }
        profile.front().x = profile.back().x = 0;
        return Revolve(profile);
    }();
    return mesh;
}

std::shared_ptr<const Mesh> MeshPrimitives::Cylinder() {
    static const auto mesh = Revolve({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
    return mesh;
}

std::shared_ptr<const Mesh> MeshPrimitives::Cone() {
    static const auto mesh = Revolve({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    return mesh;
}

std::shared_ptr<const Mesh> MeshPrimitives::Capsule(float radius, float height) {
    static std::map<std::pair<float, float>, std::shared_ptr<const Mesh>> made;
    height = std::max(height, 2 * radius);
    auto& mesh = made[{radius, height}];
    if (!mesh) {
        float half = height / 2 - radius;  // from the centre to each end's sphere centre
        std::vector<Vector2> profile;
        AddArc(profile, radius, -half, false);
        AddArc(profile, radius, half, true);
        profile.front().x = profile.back().x = 0;
        mesh = Revolve(profile);
    }
    return mesh;
}

std::shared_ptr<const Mesh> MeshPrimitives::Plane() {
    static const auto mesh = [] {
        MeshBuilder b;
        b.Quad(b.Add({-0.5f, 0, -0.5f}), b.Add({-0.5f, 0, 0.5f}), b.Add({0.5f, 0, 0.5f}),
               b.Add({0.5f, 0, -0.5f}));
        return b.Make();
    }();
    return mesh;
}

std::shared_ptr<const Mesh> MeshPrimitives::HeightField(const std::vector<float>& heights,
                                                        int columns, float cellSize) {
    if (columns < 2 || heights.size() % static_cast<size_t>(columns) != 0 ||
        heights.size() / static_cast<size_t>(columns) < 2)
        throw std::invalid_argument("a height field needs whole rows of at least 2 x 2 samples");
    if (!(cellSize > 0)) throw std::invalid_argument("a height field needs cells of some size");
    int rows = static_cast<int>(heights.size()) / columns;
    float originX = -cellSize * static_cast<float>(columns - 1) / 2;
    float originZ = -cellSize * static_cast<float>(rows - 1) / 2;
    MeshBuilder b;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            b.Add({originX + cellSize * static_cast<float>(x),
                   heights[static_cast<size_t>(z * columns + x)],
                   originZ + cellSize * static_cast<float>(z)});
        }
    }
    auto id = [columns](int x, int z) { return static_cast<uint32_t>(z * columns + x); };
    for (int z = 0; z + 1 < rows; ++z) {
        for (int x = 0; x + 1 < columns; ++x)
            b.Quad(id(x, z), id(x, z + 1), id(x + 1, z + 1), id(x + 1, z));
    }
    return b.Make();
}

}  // namespace kage
