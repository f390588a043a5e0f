/*
 * Holds the shared humanoid layout and finds bones by name. MakeHumanoid fills the table from two
 * shape helpers, and Humanoid keeps the result for the whole run, so rigs can point at it instead
 * of copying it.
 */
#include "engine/render/RigDefinition.h"

namespace kage {
namespace {

using Kind = BoneShape::Kind;

// A capsule bone hanging down from its joint.
BoneShape Limb(float length, float radius) {
    // Limb(0.28, 0.05) gives a size of 0.10 x 0.28 x 0.10 centred at y = -0.14, so its top end is
    // at the joint.
    return {Kind::Capsule, {2 * radius, length, 2 * radius}, {0, -length / 2, 0}};
}

BoneShape Box(Vector3 size, Vector3 center) {
    return {Kind::Box, size, center};
}

RigDefinition MakeHumanoid() {
    auto at = [](HumanBone b) { return static_cast<int>(b); };
    using B = HumanBone;
    RigDefinition rig;
    // The rows must follow the order of HumanBone, because the enum value is used as the index.
    // Offsets add up along a chain: the ankle is at 1.0 - 0.02 - 0.45 - 0.43 = 0.10, and the foot
    // box reaches 0.06 + 0.04 = 0.10 below it, which puts the sole at y = 0.
    rig.bones = {
        {"Hips", -1, {0, 1.0f, 0}, Box({0.30f, 0.18f, 0.20f}, {0, 0.04f, 0})},
        {"Spine", at(B::Hips), {0, 0.13f, 0}, Box({0.28f, 0.17f, 0.18f}, {0, 0.09f, 0})},
        {"Chest", at(B::Spine), {0, 0.19f, 0}, Box({0.32f, 0.24f, 0.20f}, {0, 0.12f, 0})},
        {"Neck",
         at(B::Chest),
         {0, 0.25f, 0},
         {Kind::Capsule, {0.09f, 0.10f, 0.09f}, {0, 0.05f, 0}}},
        {"Head", at(B::Neck), {0, 0.09f, 0}, Box({0.20f, 0.24f, 0.22f}, {0, 0.12f, 0.01f})},
        {"UpperArm_L", at(B::Chest), {-0.22f, 0.21f, 0}, Limb(0.28f, 0.05f)},
        {"LowerArm_L", at(B::UpperArm_L), {0, -0.28f, 0}, Limb(0.26f, 0.045f)},
        {"Hand_L", at(B::LowerArm_L), {0, -0.26f, 0}, Box({0.06f, 0.10f, 0.09f}, {0, -0.05f, 0})},
        {"UpperArm_R", at(B::Chest), {0.22f, 0.21f, 0}, Limb(0.28f, 0.05f)},
        {"LowerArm_R", at(B::UpperArm_R), {0, -0.28f, 0}, Limb(0.26f, 0.045f)},
        {"Hand_R", at(B::LowerArm_R), {0, -0.26f, 0}, Box({0.06f, 0.10f, 0.09f}, {0, -0.05f, 0})},
        {"UpperLeg_L", at(B::Hips), {-0.10f, -0.02f, 0}, Limb(0.45f, 0.07f)},
        {"LowerLeg_L", at(B::UpperLeg_L), {0, -0.45f, 0}, Limb(0.43f, 0.055f)},
        {"Foot_L",
         at(B::LowerLeg_L),
         {0, -0.43f, 0},
         Box({0.10f, 0.08f, 0.24f}, {0, -0.06f, 0.05f})},
        {"UpperLeg_R", at(B::Hips), {0.10f, -0.02f, 0}, Limb(0.45f, 0.07f)},
        {"LowerLeg_R", at(B::UpperLeg_R), {0, -0.45f, 0}, Limb(0.43f, 0.055f)},
        {"Foot_R",
         at(B::LowerLeg_R),
         {0, -0.43f, 0},
         Box({0.10f, 0.08f, 0.24f}, {0, -0.06f, 0.05f})},
    };
    return rig;
}

}  // namespace

int RigDefinition::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        // The first match wins, so names should be unique within a definition.
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const RigDefinition& RigDefinition::Humanoid() {
    static const RigDefinition humanoid = MakeHumanoid();
    return humanoid;
}

}  // namespace kage
