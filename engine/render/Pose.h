#pragma once
// A pose of a rig: the local rotation of every bone and how far the first bone (the hips)
// is moved from its rest offset. Poses blend bone for bone.
#include <vector>

#include "engine/core/Math.h"

namespace kage {

class Rig;

struct Pose {
    std::vector<Quaternion> rotations;  // one per bone, local to its parent
    Vector3 rootOffset;                 // added to the first bone's rest offset

    // The rest pose of `boneCount` bones.
    [[nodiscard]] static Pose Rest(int boneCount);
    // `from` at weight 0, `to` at weight 1: rotations along the shorter arc.
    [[nodiscard]] static Pose Blend(const Pose& from, const Pose& to, float weight);
    // Writes the pose into the rig's bones (missing bones are skipped).
    void ApplyTo(const Rig& rig) const;
};

// The rotation a share `t` of the way from `a` to `b`, along the shorter arc.
[[nodiscard]] Quaternion Slerp(Quaternion a, Quaternion b, float t);

}  // namespace kage
