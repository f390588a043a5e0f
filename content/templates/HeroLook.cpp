#include "content/templates/HeroLook.h"

#include <initializer_list>
#include <string>

#include "content/world/Look.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Rig.h"

namespace kage::content {
namespace {

constexpr Color kWood{0.45f, 0.30f, 0.16f, 1};
constexpr Color kSteel{0.72f, 0.74f, 0.78f, 1};
constexpr Color kIron{0.30f, 0.30f, 0.34f, 1};
constexpr Color kShieldFace{0.55f, 0.12f, 0.10f, 1};

enum class Shape { Box, Sphere, Cylinder };

// One primitive of an item, in the hand's frame: +z forward, +y up the arm.
struct Part {
    Shape shape;
    Vector3 at, size;
    Color color;
    Vector3 turn{};  // degrees
};

std::shared_ptr<const Mesh> MeshOf(Shape shape) {
    switch (shape) {
        case Shape::Sphere: return MeshPrimitives::Sphere();
        case Shape::Cylinder: return MeshPrimitives::Cylinder();
        case Shape::Box: break;
    }
    return MeshPrimitives::Box();
}

void Shape3D(GameObject& item, std::initializer_list<Part> parts) {
    int n = 0;
    for (const Part& part : parts) {
        GameObject& look = item.CreateChild("look" + std::to_string(n++));
        look.transform().localPosition = part.at;
        look.transform().localScale = part.size;
        look.transform().localRotation = Quaternion::Euler(part.turn.x, part.turn.y, part.turn.z);
        Paint(look, MeshOf(part.shape), part.color);
    }
}

// A straight haft from the fist forward, `length` long.
Part Haft(float length, float thickness = 0.035f) {
    return {Shape::Box, {0, -0.07f, length * 0.5f - 0.12f}, {thickness, thickness, length}, kWood};
}

void ShapeItems(Transform& rightHand, Transform& leftHand) {
    auto item = [](Transform& hand, const char* name) -> GameObject& {
        return hand.Find(name)->gameObject();
    };
    Shape3D(item(rightHand, "Axe"), {Haft(0.75f), {Shape::Box, {0, -0.03f, 0.55f}, {0.02f, 0.2f, 0.14f}, kSteel}});
    Shape3D(item(rightHand, "Club"), {Haft(0.2f), {Shape::Box, {0, -0.07f, 0.33f}, {0.08f, 0.08f, 0.5f}, kWood}});
    Shape3D(item(rightHand, "Mace"), {Haft(0.65f), {Shape::Sphere, {0, -0.07f, 0.55f}, {0.15f, 0.15f, 0.15f}, kIron}});
    Shape3D(item(rightHand, "Sword"), {{Shape::Box, {0, -0.07f, -0.04f}, {0.03f, 0.03f, 0.16f}, kWood},
                                       {Shape::Box, {0, -0.07f, 0.05f}, {0.04f, 0.2f, 0.03f}, kIron},
                                       {Shape::Box, {0, -0.07f, 0.5f}, {0.015f, 0.06f, 0.85f}, kSteel}});
    Shape3D(item(rightHand, "Hammer"), {Haft(0.7f), {Shape::Box, {0, -0.07f, 0.56f}, {0.13f, 0.28f, 0.13f}, kIron}});
    Shape3D(item(leftHand, "Shield"), {{Shape::Cylinder, {-0.07f, -0.06f, 0.02f}, {0.55f, 0.03f, 0.55f}, kShieldFace, {0, 0, 90}}});
    // Across the fist, so that it stands upright when the arm is raised to aim.
    Shape3D(item(leftHand, "Bow"), {{Shape::Box, {0, -0.07f, 0}, {0.035f, 0.045f, 1.2f}, kWood},
                                    {Shape::Box, {0, 0.09f, 0}, {0.006f, 0.006f, 1.15f}, kSteel}});
}

}  // namespace

void DressHero(GameObject& hero) {
    Rig& rig = *hero.GetComponent<Rig>();
    Dress(rig);
    ShapeItems(*rig.bone("Hand_R"), *rig.bone("Hand_L"));
}

}  // namespace kage::content
