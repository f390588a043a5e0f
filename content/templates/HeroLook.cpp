#include "content/templates/HeroLook.h"

#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/world/Look.h"
#include "content/world/WeaponSkins.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rig.h"
#include "game/armory/WeaponSkin.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage::content {
namespace {

constexpr Color kWood{0.45f, 0.30f, 0.16f, 1};
constexpr Color kSteel{0.72f, 0.74f, 0.78f, 1};
constexpr Color kIron{0.30f, 0.30f, 0.34f, 1};
constexpr Color kShieldFace{0.55f, 0.12f, 0.10f, 1};

using Shape = PropPiece::Shape;
using Pieces = std::vector<PropPiece>;

// Items are placed in the hand's frame: +z forward, +y up the arm. The striking parts are
// forged in the variant's metal; hafts, grips and the string stay as they are.
// A straight haft from the fist forward, `length` long.
constexpr PropPiece Haft(float length, float thickness = 0.035f) {
    return {"haft", Shape::Box, {0, -0.07f, length * 0.5f - 0.12f}, {thickness, thickness, length}, kWood};
}

Pieces Axe(Color metal) {
    return {Haft(0.75f), {"head", Shape::Box, {0, -0.03f, 0.55f}, {0.02f, 0.2f, 0.14f}, metal}};
}
Pieces Club(Color metal) {
    return {Haft(0.2f),
            {"head", Shape::Box, {0, -0.07f, 0.33f}, {0.08f, 0.08f, 0.5f}, kWood},
            {"band", Shape::Box, {0, -0.07f, 0.45f}, {0.09f, 0.09f, 0.05f}, metal}};
}
Pieces Mace(Color metal) {
    return {Haft(0.65f), {"head", Shape::Sphere, {0, -0.07f, 0.55f}, {0.15f, 0.15f, 0.15f}, metal}};
}
Pieces Sword(Color metal) {
    return {{"grip", Shape::Box, {0, -0.07f, -0.04f}, {0.03f, 0.03f, 0.16f}, kWood},
            {"guard", Shape::Box, {0, -0.07f, 0.05f}, {0.04f, 0.2f, 0.03f}, kIron},
            {"blade", Shape::Box, {0, -0.07f, 0.5f}, {0.015f, 0.06f, 0.85f}, metal}};
}
Pieces Hammer(Color metal) {
    return {Haft(0.7f), {"head", Shape::Box, {0, -0.07f, 0.56f}, {0.13f, 0.28f, 0.13f}, metal}};
}

constexpr PropPiece kShield[] = {
    {"face", Shape::Cylinder, {-0.07f, -0.06f, 0.02f}, {0.55f, 0.03f, 0.55f}, kShieldFace, {0, 0, 90}}};
// Across the fist, so that it stands upright when the arm is raised to aim. The stave is the
// one mesh whose material is the bow's variant.
constexpr PropPiece kBow[] = {{"stave", Shape::Box, {0, -0.07f, 0}, {0.035f, 0.045f, 1.2f}, kWood},
                              {"bowString", Shape::Box, {0, 0.09f, 0}, {0.006f, 0.006f, 1.15f}, kSteel}};

struct MeleeDesign {
    const char* item;
    SelectedWeaponType kind;
    Pieces (*pieces)(Color metal);
};
constexpr MeleeDesign kMelee[] = {{"Axe", SelectedWeaponType::Axe, Axe},
                                  {"Club", SelectedWeaponType::Club, Club},
                                  {"Mace", SelectedWeaponType::Mace, Mace},
                                  {"Sword", SelectedWeaponType::Sword, Sword},
                                  {"Hammer", SelectedWeaponType::Hammer, Hammer}};

// One model a variant under the item, named after its metal; variant 0 shown, the others
// hidden, and the item's WeaponSkin shows the equipped one each time the item is taken.
void ForgeVariants(GameObject& item, const MeleeDesign& design) {
    auto& skin = item.AddComponent<WeaponSkin>();
    skin.weaponType = design.kind;
    for (int v = 0; v < kWeaponVariants; ++v) {
        const WeaponMetal& metal = kWeaponMetals[static_cast<size_t>(v)];
        GameObject& variant = item.CreateChild(metal.name);
        AddPieces(variant, design.pieces(metal.color));
        variant.SetActive(v == 0);
        skin.weapons.emplace_back(variant);
    }
}

void StringBow(GameObject& bow) {
    AddPieces(bow, kBow);
    auto& skin = bow.AddComponent<WeaponSkin>();
    skin.weaponType = SelectedWeaponType::Bow;
    skin.bowMesh = bow.transform().Find("stave")->gameObject().GetComponent<MeshRenderer>();
    for (const WeaponMetal& metal : kWeaponMetals) {
        auto material = std::make_shared<Material>();
        material->name = std::string("bow_") + metal.name;
        material->color = metal.color;
        skin.bowMats.push_back(std::move(material));
    }
}

void ShapeItems(Transform& rightHand, Transform& leftHand) {
    for (const MeleeDesign& design : kMelee) ForgeVariants(rightHand.Find(design.item)->gameObject(), design);
    AddPieces(leftHand.Find("Shield")->gameObject(), kShield);
    StringBow(leftHand.Find("Bow")->gameObject());
}

// The animator's weapon kinds: 1 axe ... 5 hammer are kMelee's, 6 the bow.
constexpr int kBowKind = 6;

}  // namespace

// A fighter's weapon is the kind's first variant, in its metal.
void ArmFighter(GameObject& fighter, int weaponKind) {
    if (weaponKind <= 0 || weaponKind > kBowKind) return;
    Transform* hand = fighter.GetComponent<Rig>()->bone(weaponKind == kBowKind ? "Hand_L" : "Hand_R");
    GameObject& weapon = hand->gameObject().CreateChild("weapon");
    if (weaponKind == kBowKind) return AddPieces(weapon, kBow);
    AddPieces(weapon, kMelee[weaponKind - 1].pieces(kWeaponMetals[0].color));
}

void DressHero(GameObject& hero) {
    Rig& rig = *hero.GetComponent<Rig>();
    DressAs(rig, PlayerPrefsManager::GetCurrentlySelectedCharacter());
    ShapeItems(*rig.bone("Hand_R"), *rig.bone("Hand_L"));
}

}  // namespace kage::content
