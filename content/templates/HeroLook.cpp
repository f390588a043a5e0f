#include "content/templates/HeroLook.h"

#include <iterator>
#include <span>

#include "content/world/Look.h"
#include "engine/core/GameObject.h"
#include "engine/render/Rig.h"

namespace kage::content {
namespace {

constexpr Color kWood{0.45f, 0.30f, 0.16f, 1};
constexpr Color kSteel{0.72f, 0.74f, 0.78f, 1};
constexpr Color kIron{0.30f, 0.30f, 0.34f, 1};
constexpr Color kShieldFace{0.55f, 0.12f, 0.10f, 1};

using Shape = PropPiece::Shape;

// Items are placed in the hand's frame: +z forward, +y up the arm.
// A straight haft from the fist forward, `length` long.
constexpr PropPiece Haft(float length, float thickness = 0.035f) {
    return {"haft", Shape::Box, {0, -0.07f, length * 0.5f - 0.12f}, {thickness, thickness, length}, kWood};
}

constexpr PropPiece kAxe[] = {Haft(0.75f), {"head", Shape::Box, {0, -0.03f, 0.55f}, {0.02f, 0.2f, 0.14f}, kSteel}};
constexpr PropPiece kClub[] = {Haft(0.2f), {"head", Shape::Box, {0, -0.07f, 0.33f}, {0.08f, 0.08f, 0.5f}, kWood}};
constexpr PropPiece kMace[] = {Haft(0.65f),
                               {"head", Shape::Sphere, {0, -0.07f, 0.55f}, {0.15f, 0.15f, 0.15f}, kIron}};
constexpr PropPiece kSword[] = {{"grip", Shape::Box, {0, -0.07f, -0.04f}, {0.03f, 0.03f, 0.16f}, kWood},
                                {"guard", Shape::Box, {0, -0.07f, 0.05f}, {0.04f, 0.2f, 0.03f}, kIron},
                                {"blade", Shape::Box, {0, -0.07f, 0.5f}, {0.015f, 0.06f, 0.85f}, kSteel}};
constexpr PropPiece kHammer[] = {Haft(0.7f),
                                 {"head", Shape::Box, {0, -0.07f, 0.56f}, {0.13f, 0.28f, 0.13f}, kIron}};
constexpr PropPiece kShield[] = {
    {"face", Shape::Cylinder, {-0.07f, -0.06f, 0.02f}, {0.55f, 0.03f, 0.55f}, kShieldFace, {0, 0, 90}}};
// Across the fist, so that it stands upright when the arm is raised to aim.
constexpr PropPiece kBow[] = {{"stave", Shape::Box, {0, -0.07f, 0}, {0.035f, 0.045f, 1.2f}, kWood},
                              {"bowString", Shape::Box, {0, 0.09f, 0}, {0.006f, 0.006f, 1.15f}, kSteel}};

void ShapeItems(Transform& rightHand, Transform& leftHand) {
    auto shape = [](Transform& hand, const char* item, std::span<const PropPiece> pieces) {
        AddPieces(hand.Find(item)->gameObject(), pieces);
    };
    shape(rightHand, "Axe", kAxe);
    shape(rightHand, "Club", kClub);
    shape(rightHand, "Mace", kMace);
    shape(rightHand, "Sword", kSword);
    shape(rightHand, "Hammer", kHammer);
    shape(leftHand, "Shield", kShield);
    shape(leftHand, "Bow", kBow);
}

// By the animator's weapon kind, 1 axe ... 6 bow.
constexpr std::span<const PropPiece> kByKind[] = {{}, kAxe, kClub, kMace, kSword, kHammer, kBow};
constexpr int kBowKind = 6;

}  // namespace

void ArmFighter(GameObject& fighter, int weaponKind) {
    if (weaponKind <= 0 || weaponKind >= static_cast<int>(std::size(kByKind))) return;
    Transform* hand = fighter.GetComponent<Rig>()->bone(weaponKind == kBowKind ? "Hand_L" : "Hand_R");
    AddPieces(hand->gameObject().CreateChild("weapon"), kByKind[weaponKind]);
}

void DressHero(GameObject& hero) {
    Rig& rig = *hero.GetComponent<Rig>();
    Dress(rig);
    ShapeItems(*rig.bone("Hand_R"), *rig.bone("Hand_L"));
}

}  // namespace kage::content
