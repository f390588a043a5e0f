/*
 * Builds a horse out of coloured boxes and registers it under its template name. The barrel, chest
 * and saddle hang on the root itself, while the neck, tail and legs each get a pivot child that
 * HorseGait turns as the root moves. The gait is added first so that each pivot can be stored in
 * it as it is made. A trigger box and the riding and minimap components complete the root.
 */
#include "content/templates/HorseTemplate.h"

#include <array>
#include <string>

#include "content/templates/HorseGait.h"
#include "content/world/Look.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Templates.h"
#include "game/combat/MiniMapActivator.h"
#include "packages/character/Horse.h"
#include "packages/minimap/MiniMapItem.h"

namespace kage::content {
namespace {

using Shape = PropPiece::Shape;
constexpr Color kCoat{0.42f, 0.27f, 0.16f, 1};
constexpr Color kMane{0.13f, 0.10f, 0.09f, 1};
constexpr Color kSaddle{0.70f, 0.15f, 0.12f, 1};  // the clan's red
constexpr Color kGold{0.83f, 0.63f, 0.16f, 1};
constexpr float kHip = 1.0f;     // height of the leg pivots
// Equal to kHip, so that an upright leg ends at the root's own height: the hoof's lower edge is at
// 1.0 - 0.95 - 0.05 = 0. Changing one without the other makes the hooves float or sink.
constexpr float kLeg = 1.0f;     // from the pivot to the hoof

// Barrel, chest and saddle, in the horse's space (it faces +z).
constexpr std::array kBody{
    PropPiece{"barrel", Shape::Box, {0, 1.2f, 0}, {0.62f, 0.6f, 1.7f}, kCoat},
    PropPiece{"chest", Shape::Box, {0, 1.15f, 0.85f}, {0.56f, 0.62f, 0.3f}, kCoat},
    PropPiece{"saddle", Shape::Box, {0, 1.53f, -0.05f}, {0.66f, 0.08f, 0.6f}, kSaddle},
    PropPiece{"saddleTrim", Shape::Box, {0, 1.58f, -0.33f}, {0.5f, 0.12f, 0.08f}, kGold},
};
// Neck and head hang from the neck pivot at the top of the chest.
constexpr std::array kNeck{
    PropPiece{"neckPiece", Shape::Box, {0, 0.36f, 0}, {0.3f, 0.8f, 0.34f}, kCoat},
    PropPiece{"mane", Shape::Box, {0, 0.38f, -0.18f}, {0.08f, 0.78f, 0.08f}, kMane},
    PropPiece{"head", Shape::Box, {0, 0.78f, 0.22f}, {0.26f, 0.26f, 0.62f}, kCoat, {-55, 0, 0}},
    PropPiece{"earLeft", Shape::Box, {-0.08f, 0.98f, -0.02f}, {0.05f, 0.14f, 0.05f}, kMane},
    PropPiece{"earRight", Shape::Box, {0.08f, 0.98f, -0.02f}, {0.05f, 0.14f, 0.05f}, kMane},
};
// Placed below the pivot's origin, so that turning the pivot swings the leg from its top.
constexpr std::array kLegPieces{
    PropPiece{"legPiece", Shape::Box, {0, -kLeg * 0.45f, 0}, {0.14f, kLeg * 0.9f, 0.16f}, kCoat},
    PropPiece{"hoof", Shape::Box, {0, -kLeg + 0.05f, 0.01f}, {0.16f, 0.1f, 0.18f}, kMane},
};
constexpr std::array kTailPieces{
    PropPiece{"tailPiece", Shape::Box, {0, -0.3f, 0}, {0.1f, 0.6f, 0.1f}, kMane},
};

// The pieces sit in the pivot's own space, so one rotation written through the returned Ref
// carries them all.
Ref<Transform> Pivot(GameObject& horse, const char* name, Vector3 at, std::span<const PropPiece> look) {
    GameObject& pivot = horse.CreateChild(name);
    pivot.transform().localPosition = at;
    AddPieces(pivot, look);
    return Ref<Transform>(pivot.transform());
}

void BuildHorse(GameObject& horse) {
    horse.tag = "Horse";
    horse.layer = LayerMask::NameToLayer("Trigger");
    AddPieces(horse, kBody);
    auto& gait = horse.AddComponent<HorseGait>();
    gait.neck = Pivot(horse, "neck", {0, 1.4f, 0.9f}, kNeck);
    gait.tail = Pivot(horse, "tail", {0, 1.45f, -0.86f}, kTailPieces);
    // HorseGait indexes its phase tables by this order: entries 0 and 3, front left and hind
    // right, swing together in a gallop.
    const std::array<std::pair<const char*, Vector3>, 4> legs{{
        {"legFrontLeft", {-0.2f, kHip, 0.7f}}, {"legFrontRight", {0.2f, kHip, 0.7f}},
        {"legHindLeft", {-0.2f, kHip, -0.7f}}, {"legHindRight", {0.2f, kHip, -0.7f}}}};
    for (size_t i = 0; i < legs.size(); ++i) gait.legs[i] = Pivot(horse, legs[i].first, legs[i].second, kLegPieces);
    // The reach in which the hero may mount: a little wider than the horse.
    auto& reach = horse.AddComponent<BoxCollider>();
    reach.isTrigger = true;
    reach.size = {1.6f, 1.8f, 2.6f};
    // Half the height of 1.8, so the box stands on the ground instead of reaching below it.
    reach.center = {0, 0.9f, 0};
    horse.AddComponent<Horse>();
    horse.AddComponent<MiniMapItem>().type = static_cast<int>(MiniMapActivator::NPCType::Horse);
    horse.AddComponent<MiniMapActivator>().npcType = MiniMapActivator::NPCType::Horse;
}

}  // namespace

void RegisterHorseTemplate() { Templates::Register(std::string(kHorseTemplate), BuildHorse); }

}  // namespace kage::content
