/*
 * Checks the built-in meshes by geometry instead of by vertex lists. Closed shapes go through one
 * parameterised test that compares signed volume and bounding radius with the ideal solid; open
 * surfaces are checked for triangles that face up, and bad input for exceptions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/render/MeshPrimitives.h"

namespace kage {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Signed volume by the divergence theorem: positive only when every face points outwards, and
// near the true volume only when the surface is closed.
float Volume(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    float sum = 0;
    // Each triangle forms a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    // The division is done once, at the end.
    for (size_t t = 0; t < i.size(); t += 3)
        sum += Vector3::Dot(v[i[t]], Vector3::Cross(v[i[t + 1]], v[i[t + 2]]));
    return sum / 6;
}

struct Shape {
    std::string name;
    // A function and not a mesh, so the test can call it twice and compare the results.
    std::function<std::shared_ptr<const Mesh>()> make;
    float volume;  // of the round shape the low-poly one stands for
    float radius;  // of the smallest sphere round the shape
    // Makes test failures print the name instead of the raw bytes.
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

class ClosedShape : public ::testing::TestWithParam<Shape> {};

TEST_P(ClosedShape, FacesPointOutAndTheVolumeFits) {
    const Shape& shape = GetParam();
    auto mesh = shape.make();
    float volume = Volume(*mesh);
    // Facets cut inside the round surface: somewhat less (eight sides round), never more.
    EXPECT_GT(volume, shape.volume * 0.8f);
    EXPECT_LE(volume, shape.volume * 1.0001f);
    EXPECT_NEAR(mesh->boundingRadius(), shape.radius, 1e-4f);
    // Compares pointers, so an equal copy would fail.
    EXPECT_EQ(shape.make(), mesh) << "made once and shared";
}

// The shapes are one unit across and one high, except the capsule: radius 0.3 and height 1.8 leave
// a middle cylinder of 1.2 between two half spheres, and its ends are 0.9 from the centre.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ClosedShape,
    ::testing::Values(
        Shape{"Box", MeshPrimitives::Box, 1, std::sqrt(0.75f)},
        Shape{"Sphere", MeshPrimitives::Sphere, kPi / 6, 0.5f},
        Shape{"Cylinder", MeshPrimitives::Cylinder, kPi / 4, std::sqrt(0.5f)},
        Shape{"Cone", MeshPrimitives::Cone, kPi / 12, 0.5f * std::sqrt(2.0f)},
        Shape{"Capsule", [] { return MeshPrimitives::Capsule(0.3f, 1.8f); },
              kPi * 0.09f * 1.2f + 4 * kPi * 0.027f / 3, 0.9f}),
    [](const auto& info) { return info.param.name; });

TEST(MeshPrimitivesTest, CapsulesOfOtherSizesAreOtherMeshes) {
    EXPECT_NE(MeshPrimitives::Capsule(0.3f, 1.8f), MeshPrimitives::Capsule(0.4f, 1.8f));
    // A height of 0.2 is less than the diameter of 1, so no middle part is left.
    EXPECT_NEAR(MeshPrimitives::Capsule(0.5f, 0.2f)->boundingRadius(), 0.5f, 1e-4f)
        << "too short: a sphere";
}

TEST(MeshPrimitivesTest, PlaneAndHeightFieldFaceUp) {
    std::vector<float> heights = {0, 1, 0,  //
                                  2, 3, 2};
    // Three columns and two rows, 2 apart and centred on the origin: x runs -2..2 and z -1..1.
    // Index 4 is the second row's middle, height 3, hence (0, 3, 1).
    auto ground = MeshPrimitives::HeightField(heights, 3, 2.0f);
    ASSERT_EQ(ground->triangleCount(), 4u);
    EXPECT_EQ(ground->vertices().front(), (Vector3{-2, 0, -1}));
    EXPECT_EQ(ground->vertices()[4], (Vector3{0, 3, 1}));
    for (const auto& mesh : {ground, MeshPrimitives::Plane()}) {
        const auto& v = mesh->vertices();
        const auto& i = mesh->indices();
        for (size_t t = 0; t < i.size(); t += 3)
            EXPECT_GT(Vector3::Cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]).y, 0);
    }
}

TEST(MeshPrimitivesTest, AHeightFieldNeedsWholeRowsOfTwoByTwo) {
    // In turn: a single row, an incomplete row, a single column, no columns and no spacing.
    EXPECT_THROW(MeshPrimitives::HeightField({0, 0, 0}, 3, 1), std::invalid_argument);
    EXPECT_THROW(MeshPrimitives::HeightField({0, 0, 0, 0, 0}, 2, 1), std::invalid_argument);
    EXPECT_THROW(MeshPrimitives::HeightField({0, 0}, 1, 1), std::invalid_argument);
    EXPECT_THROW(MeshPrimitives::HeightField({0, 0, 0, 0}, 0, 1), std::invalid_argument);
    EXPECT_THROW(MeshPrimitives::HeightField({0, 0, 0, 0}, 2, 0), std::invalid_argument);
    EXPECT_THROW(Mesh({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument) << "index out of range";
}

}  // namespace
}  // namespace kage
