#pragma once
// The bone layout of a character: names, parents, rest offsets and the primitive that stands
// for each bone. Bones are listed parents first. In the rest pose every bone's local rotation
// is the identity, the character faces +z, limbs hang along -y and the rig root is at the
// soles. The humanoid layout is the one every character and ragdoll of the game shares.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kage {

// The humanoid bones, in the order of RigDefinition::Humanoid().
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArm_L,
    LowerArm_L,
    Hand_L,
    UpperArm_R,
    LowerArm_R,
    Hand_R,
    UpperLeg_L,
    LowerLeg_L,
    Foot_L,
    UpperLeg_R,
    LowerLeg_R,
    Foot_R,
};
inline constexpr int kHumanBoneCount = 17;

// What stands for a bone: a primitive of `size` (the whole extent along the bone's local
// axes; a capsule runs along y, its radius is half of x) placed at `center` in bone space.
struct BoneShape {
    enum class Kind { Box, Capsule, Sphere };
    Kind kind = Kind::Box;
    Vector3 size = Vector3::one();
    Vector3 center;
};

struct BoneDefinition {
    std::string_view name;
    int parent = -1;     // index of the parent bone; -1: a child of the rig root
    Vector3 restOffset;  // local position under the parent in the rest pose
    BoneShape shape;
};

struct RigDefinition {
    std::vector<BoneDefinition> bones;

    // The bone of that name, or -1.
    [[nodiscard]] int IndexOf(std::string_view name) const;

    // The game's humanoid: 1.87 m tall, bones in HumanBone order.
    [[nodiscard]] static const RigDefinition& Humanoid();
};

}  // namespace kage
