#pragma once
// What the world's pieces look like: a mesh and a flat colour on an object, and a rig dressed
// in one primitive a bone. Colours come from the menus' palette (dark ink, red, gold).
#include <memory>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rig.h"

namespace kage::content {

// A MeshRenderer on `object` with its own material of that colour.
MeshRenderer& Paint(GameObject& object, std::shared_ptr<const Mesh> mesh, Color color);

// One piece of a prop made of primitives (a weapon, a shield): a unit shape scaled to `size`,
// centred at `at` in the prop's space and turned by `turn` (degrees).
struct PropPiece {
    enum class Shape { Box, Cylinder, Sphere };
    const char* name;
    Shape shape;
    Vector3 at;
    Vector3 size;
    Color color;
    Vector3 turn{};
};

// Each piece as a painted child of `prop`, named after it.
void AddPieces(GameObject& prop, std::span<const PropPiece> pieces);

struct Outfit {
    Color cloth{0.12f, 0.11f, 0.14f, 1};  // the dark ink of a ninja's dress
    Color skin{0.86f, 0.68f, 0.52f, 1};
    Color sash{0.70f, 0.15f, 0.12f, 1};   // the red of the belt and the head band
};

// Gives every bone of the rig a child "look" with the mesh of its shape: head and hands in
// skin, hips and the head band in the sash colour, the rest in cloth.
void Dress(Rig& rig, const Outfit& outfit = {});

// Dresses the rig in playable character `character`'s costume and trim colours
// (CharacterLooks.h); an index outside the list dresses the first character.
void DressAs(Rig& rig, int character);

}  // namespace kage::content
