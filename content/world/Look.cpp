/*
 * Gives objects their visible form from simple meshes in plain colours. Paint is the common last
 * step: AddPieces calls it for each part of a prop, and Dress for each bone of a rig. DressAs
 * picks the colours for a character number and leaves the rest to Dress. Meshes go on new
 * children, so bones and props keep their own transforms.
 */
#include "content/world/Look.h"

#include <algorithm>

#include "content/world/CharacterLooks.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"

namespace kage::content {
namespace {

std::shared_ptr<const Mesh> MeshOf(const BoneShape& shape) {
    switch (shape.kind) {
        case BoneShape::Kind::Capsule: {
            const float radius = shape.size.x * 0.5f;
            // The length is at least the diameter: a size of 0.3 by 0.2 gives radius 0.15 and
            // length 0.3, a ball.
            return MeshPrimitives::Capsule(radius, std::max(shape.size.y, radius * 2));
        }
        case BoneShape::Kind::Sphere: return MeshPrimitives::Sphere();
        case BoneShape::Kind::Box: return MeshPrimitives::Box();
    }
    return MeshPrimitives::Box();
}

Color ColourOf(std::string_view bone, const Outfit& outfit) {
    if (bone == "Head" || bone == "Hand_L" || bone == "Hand_R") return outfit.skin;
    if (bone == "Hips") return outfit.sash;
    return outfit.cloth;
}

}  // namespace

MeshRenderer& Paint(GameObject& object, std::shared_ptr<const Mesh> mesh, Color color) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    // Each call makes its own material, so recolouring one object leaves the others alone.
    auto material = std::make_shared<Material>();
    material->color = color;
    renderer.materials = {material};
    return renderer;
}

void AddPieces(GameObject& prop, std::span<const PropPiece> pieces) {
    for (const PropPiece& piece : pieces) {
        GameObject& part = prop.CreateChild(piece.name);
        part.transform().localPosition = piece.at;
        part.transform().localScale = piece.size;
        part.transform().localRotation = Quaternion::Euler(piece.turn.x, piece.turn.y, piece.turn.z);
        // Box is the starting choice, replaced below for the other two shapes.
        std::shared_ptr<const Mesh> mesh = MeshPrimitives::Box();
        if (piece.shape == PropPiece::Shape::Cylinder) mesh = MeshPrimitives::Cylinder();
        if (piece.shape == PropPiece::Shape::Sphere) mesh = MeshPrimitives::Sphere();
        Paint(part, std::move(mesh), piece.color);
    }
}

void Dress(Rig& rig, const Outfit& outfit) {
    for (int i = 0; i < rig.boneCount(); ++i) {
        Transform* bone = rig.bone(i);
        // A rig may lack some bones; those are skipped. Each call adds another `look` to the rest,
        // so a rig is dressed once.
        if (!bone) continue;
        const BoneShape& shape = rig.shape(i);
        GameObject& look = bone->gameObject().CreateChild("look");
        look.transform().localPosition = shape.center;
        // A capsule mesh has its own size; boxes and spheres are unit shapes scaled to size.
        if (shape.kind != BoneShape::Kind::Capsule) look.transform().localScale = shape.size;
        const std::string_view name = rig.definition().bones[static_cast<size_t>(i)].name;
        Paint(look, MeshOf(shape), ColourOf(name, outfit));
    }
}

void DressAs(Rig& rig, int character) {
    // A number out of range, negative ones included, gets the first look instead of reading
    // outside the table.
    const bool known = character >= 0 && character < kCharacterCount;
    const CharacterLook& look = kCharacterLooks[known ? static_cast<size_t>(character) : 0];
    Outfit outfit;
    outfit.cloth = look.costume;
    outfit.sash = look.trim;
    Dress(rig, outfit);
}

}  // namespace kage::content
