#pragma once
// Whether an AI's eyes take in a target: within the sensed radius whatever the facing, or
// within the field of view and the maximum distance, and in both cases with no obstacle on
// the ray between the eyes. A crouching target (Posture) counts at half of both distances.
#include "engine/core/GameObject.h"
#include "packages/character/DetectionSettings.h"

namespace kage {

class Sight {
  public:
    static constexpr float kEyeHeight = 1.6f;        // standing fighter's eyes above its feet
    static constexpr float kCrouchEyeHeight = 0.9f;  // a crouching one's
    static constexpr float kCrouchDistanceScale = 0.5f;

    [[nodiscard]] static bool Sees(const GameObject& watcher, const GameObject& target,
                                   const DetectionSettings& settings);
    // Degrees between the watcher's facing and the direction to `point`, on the ground plane.
    [[nodiscard]] static float AngleTo(const GameObject& watcher, Vector3 point);
    // Nothing of `mask` between the two fighters' eyes.
    [[nodiscard]] static bool ClearLine(const GameObject& from, const GameObject& to, int mask);
    [[nodiscard]] static bool Crouching(const GameObject& fighter);
};

}  // namespace kage
