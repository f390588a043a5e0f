/*
 * Blends poses and writes them into a rig. Blend pairs the rotations of two poses by index and
 * runs each pair through Slerp, while the root offset moves in a straight line. ApplyTo matches by
 * index again, so a pose and a rig must list their bones in the same order.
 */
#include "engine/render/Pose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Rig.h"

namespace kage {

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {  // q and -q are one rotation: take the nearer
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // With t = 0.5 and dot = 0.5 the angle is 60 degrees and both weights become 0.5 / 0.866 =
    // 0.577.
    float wa = 1 - t;
    float wb = t;
    // Nearly equal rotations: the straight blend is exact enough and avoids dividing by ~0.
    if (dot < 0.9995f) {
        float angle = std::acos(std::min(dot, 1.0f));
        float s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                 a.w * wa + b.w * wb};
    // The straight blend comes out slightly shorter than 1, so the length is restored here.
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Pose Pose::Rest(int boneCount) {
    return {std::vector<Quaternion>(static_cast<size_t>(boneCount)), {}};
}

Pose Pose::Blend(const Pose& from, const Pose& to, float weight) {
    if (weight <= 0) return from;
    if (weight >= 1) return to;
    Pose out;
    // Poses of unequal length blend to the shorter one; bones beyond it are dropped.
    size_t n = std::min(from.rotations.size(), to.rotations.size());
    out.rotations.resize(n);
    for (size_t i = 0; i < n; ++i)
        out.rotations[i] = Slerp(from.rotations[i], to.rotations[i], weight);
    out.rootOffset = Vector3::Lerp(from.rootOffset, to.rootOffset, weight);
    return out;
}

void Pose::ApplyTo(const Rig& rig) const {
    int n = std::min(rig.boneCount(), static_cast<int>(rotations.size()));
    for (int i = 0; i < n; ++i) {
        if (Transform* bone = rig.bone(i)) bone->localRotation = rotations[static_cast<size_t>(i)];
    }
    // The position is set, not added to, so applying a pose again does not pile up offsets.
    if (Transform* root = rig.bone(0)) {
        root->localPosition = rig.definition().bones[0].restOffset + rootOffset;
    }
}

}  // namespace kage
