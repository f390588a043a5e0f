/*
 * Builds a weapon out of primitive shapes as a child object of a hand. Each kind has a constant
 * table of pieces, and kDesigns pairs each table with a model name. DesignOf picks the entry by
 * the enum's numeric value, and both the name and the pieces go through it, so they cannot
 * disagree. The pieces are laid out in the model's own space, and the model's transform then fits
 * that space to the bone.
 */
#include "content/world/WeaponModel.h"

#include <iterator>
#include <span>

#include "content/world/Look.h"

namespace kage::content {
namespace {

constexpr Color kWood{0.36f, 0.22f, 0.12f, 1};
constexpr Color kSteel{0.72f, 0.74f, 0.78f, 1};
constexpr Color kIron{0.28f, 0.29f, 0.32f, 1};
constexpr Color kGold{0.83f, 0.63f, 0.16f, 1};
constexpr Color kString{0.90f, 0.88f, 0.80f, 1};

using Piece = PropPiece;
using Shape = PropPiece::Shape;

// Pieces are placed along the grip axis (+y from the hand); a spike is tilted about z.
// Three or four pieces a model, grip first.
constexpr Piece kAxe[] = {
    {"handle", Shape::Cylinder, {0, 0.22f, 0}, {0.035f, 0.70f, 0.035f}, kWood},
    {"head", Shape::Box, {0.07f, 0.50f, 0}, {0.18f, 0.16f, 0.025f}, kSteel},
    {"edge", Shape::Box, {0.165f, 0.50f, 0}, {0.02f, 0.22f, 0.03f}, kSteel}};
constexpr Piece kClub[] = {
    {"handle", Shape::Cylinder, {0, 0.10f, 0}, {0.045f, 0.36f, 0.045f}, kWood},
    {"head", Shape::Cylinder, {0, 0.44f, 0}, {0.10f, 0.40f, 0.10f}, kWood},
    {"band", Shape::Cylinder, {0, 0.30f, 0}, {0.105f, 0.04f, 0.105f}, kIron}};
// The spike is a bar 0.24 long run through a head 0.17 across, so about 0.035 shows at either end.
constexpr Piece kMace[] = {
    {"handle", Shape::Cylinder, {0, 0.20f, 0}, {0.035f, 0.62f, 0.035f}, kIron},
    {"head", Shape::Sphere, {0, 0.54f, 0}, {0.17f, 0.17f, 0.17f}, kIron},
    {"spike", Shape::Box, {0, 0.54f, 0}, {0.24f, 0.04f, 0.04f}, kSteel, {0, 0, 45}}};
// Neighbouring parts overlap slightly so no gap shows: the guard ends at y 0.1225 and the blade,
// centred at 0.50 and 0.76 long, starts at 0.12.
constexpr Piece kSword[] = {
    {"grip", Shape::Box, {0, 0, 0}, {0.035f, 0.20f, 0.035f}, kIron},
    {"guard", Shape::Box, {0, 0.11f, 0}, {0.14f, 0.025f, 0.05f}, kGold},
    {"blade", Shape::Box, {0, 0.50f, 0}, {0.045f, 0.76f, 0.012f}, kSteel}};
// The face spans x 0.135 to 0.155 while the head ends at 0.14, so it is rooted in the head and
// stands out by 0.015.
constexpr Piece kHammer[] = {
    {"handle", Shape::Cylinder, {0, 0.24f, 0}, {0.04f, 0.72f, 0.04f}, kWood},
    {"head", Shape::Box, {0, 0.60f, 0}, {0.28f, 0.14f, 0.14f}, kIron},
    {"face", Shape::Box, {0.145f, 0.60f, 0}, {0.02f, 0.15f, 0.15f}, kSteel}};
constexpr Piece kBow[] = {
    {"grip", Shape::Box, {0, 0, 0}, {0.04f, 0.14f, 0.045f}, kGold},
    {"upperLimb", Shape::Box, {0, 0.36f, -0.03f}, {0.03f, 0.60f, 0.03f}, kWood},
    {"lowerLimb", Shape::Box, {0, -0.36f, -0.03f}, {0.03f, 0.60f, 0.03f}, kWood},
    {"bowString", Shape::Box, {0, 0, -0.12f}, {0.006f, 1.30f, 0.006f}, kString}};

// The span only views a piece table, so the table has to outlive the design; the ones here have
// static storage.
struct Design {
    const char* name;
    std::span<const Piece> pieces;
};

// By SelectedWeaponType, Axe to Bow.
constexpr Design kDesigns[] = {{"axe", kAxe},       {"club", kClub},     {"mace", kMace},
                               {"sword", kSword},   {"hammer", kHammer}, {"bow", kBow}};

// The order of kDesigns must follow the enum's values. A value past the end gets the axe instead
// of reading outside the array.
const Design& DesignOf(SelectedWeaponType kind) {
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kDesigns) ? kDesigns[index] : kDesigns[0];
}

}  // namespace

const char* WeaponModelName(SelectedWeaponType kind) { return DesignOf(kind).name; }

// Adds a new child on every call and does not look for a model built earlier, so swapping weapons
// means the caller removes the old one.
GameObject& BuildWeaponModel(GameObject& hand, SelectedWeaponType kind) {
    GameObject& model = hand.CreateChild(WeaponModelName(kind));
    // The grip sits in the closed hand, below the bone's centre.
    model.transform().localPosition = {0, -0.09f, 0};
    // Melee weapons point forward and down; the bow stands upright beside the body.
    model.transform().localRotation = kind == SelectedWeaponType::Bow ? Quaternion::Euler(0, 90, 0)
                                                                      : Quaternion::Euler(120, 0, 0);
    AddPieces(model, DesignOf(kind).pieces);
    return model;
}

}  // namespace kage::content
