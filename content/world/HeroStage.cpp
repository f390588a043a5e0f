/*
 * Builds the 3D stage on which the playable characters are previewed. BuildHeroStage first lays
 * out ground, plinth, moon and light, then makes one hero per character, all on the same spot on
 * the plinth and all hidden, so whoever receives the list decides which one to show. Each hero
 * gets a rig, its costume, an animator and one hidden model per weapon kind, which
 * EquippedWeaponModel picks from when the hero is enabled.
 */
#include "content/world/HeroStage.h"

#include <memory>
#include <string>

#include "content/world/CharacterLooks.h"
#include "content/world/EquippedWeaponModel.h"
#include "content/world/Look.h"
#include "content/world/WeaponModel.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RigBuilder.h"

namespace kage::content {
namespace {

constexpr float kPlinthHeight = 0.2f;
constexpr Color kPlinth{0.20f, 0.16f, 0.14f, 1};
constexpr Color kGold{0.83f, 0.63f, 0.16f, 1};
constexpr Color kGround{0.09f, 0.08f, 0.10f, 1};
constexpr Color kMoon{0.62f, 0.09f, 0.16f, 1};
constexpr Color kMoonGlow{0.30f, 0.04f, 0.08f, 1};

// Position and size are local to the parent, so the stage moves as a whole with it.
GameObject& Piece(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                  Vector3 at, Vector3 size, Color color) {
    GameObject& piece = parent.CreateChild(name);
    piece.transform().localPosition = at;
    piece.transform().localScale = size;
    Paint(piece, std::move(mesh), color);
    return piece;
}

void BuildSurroundings(GameObject& parent) {
    Piece(parent, "ground", MeshPrimitives::Plane(), {0, 0, 0}, {40, 1, 40}, kGround);
    // The centre is raised by half the height, 0.1, so that the plinth stands on the ground and
    // its top is at 0.2, where BuildHero puts the feet.
    Piece(parent, "plinth", MeshPrimitives::Cylinder(), {0, kPlinthHeight / 2, 0},
          {1.1f, kPlinthHeight, 1.1f}, kPlinth);
    // A gold band round the plinth just below its top.
    Piece(parent, "plinthEdge", MeshPrimitives::Cylinder(), {0, kPlinthHeight - 0.04f, 0},
          {1.14f, 0.03f, 1.14f}, kGold);
    // The moon glows by itself, behind the hero as the camera first sees it.
    GameObject& moon = Piece(parent, "moon", MeshPrimitives::Sphere(), {1.8f, 4.2f, 16},
                             {3.6f, 3.6f, 3.6f}, kMoon);
    moon.GetComponent<MeshRenderer>()->material()->emissive = kMoonGlow;
    moon.GetComponent<MeshRenderer>()->castShadows = false;
    GameObject& sun = parent.CreateChild("sun");
    sun.transform().localRotation = Quaternion::Euler(40, -30, 0);
    sun.AddComponent<Light>();
}

GameObject& BuildHero(GameObject& parent, int index) {
    // The index must be from 0 to kCharacterCount - 1; the array access is not checked.
    const CharacterLook& look = kCharacterLooks[static_cast<size_t>(index)];
    GameObject& hero = parent.CreateChild("character_" + std::to_string(index));
    hero.transform().localPosition = {0, kPlinthHeight, 0};
    // Facing the preview camera, which starts on the stage's -z side.
    hero.transform().localRotation = Quaternion::Euler(0, 180, 0);
    // Breadth scales both x and z, height only y: Akane is 0.92 across and deep and 0.94 tall. The
    // weapons hang under the hands, so they are scaled too.
    hero.transform().localScale = {look.breadth, look.height, look.breadth};
    // The rig comes first, since both DressAs and the hand lookup below work on it.
    Rig& rig = RigBuilder::Build(hero);
    DressAs(rig, index);
    hero.AddComponent<Animator>().controller = HumanoidController::Shared();
    auto& arms = hero.AddComponent<EquippedWeaponModel>();
    for (int k = 0; k < EquippedWeaponModel::kKinds; ++k) {
        const auto kind = static_cast<SelectedWeaponType>(k);
        Transform* hand = rig.bone(kind == SelectedWeaponType::Bow ? "Hand_L" : "Hand_R");
        // A rig without this hand leaves the slot empty, which EquippedWeaponModel::OnEnable
        // skips.
        if (hand == nullptr) continue;
        GameObject& model = BuildWeaponModel(hand->gameObject(), kind);
        model.SetActive(false);
        // The slot number is the weapon kind's value; OnEnable relies on this match to find the
        // carried one.
        arms.models[static_cast<size_t>(k)] = model;
    }
    hero.SetActive(false);
    return hero;
}

}  // namespace

std::vector<Ref<GameObject>> BuildHeroStage(GameObject& parent) {
    BuildSurroundings(parent);
    std::vector<Ref<GameObject>> heroes;
    // Heroes are added in index order, so a position in the list is also the character index.
    for (int i = 0; i < kCharacterCount; ++i) heroes.emplace_back(BuildHero(parent, i));
    return heroes;
}

}  // namespace kage::content
