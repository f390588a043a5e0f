/*
 * Decides whether one fighter notices another, by distance, then angle, then a clear line between
 * their eyes. Sees combines the three, and the cheaper tests come first so that the physics query
 * runs only for targets that passed them. Posture enters twice: it scales the distances for a
 * crouching target and lowers the eyes of whoever crouches.
 */
#include "packages/character/Sight.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "packages/character/Posture.h"

namespace kage {
namespace {

// Used for both ends of the line, so a crouching watcher can lose sight over low cover just as a
// crouching target can hide behind it.
Vector3 Eyes(const GameObject& fighter) {
    const float height = Sight::Crouching(fighter) ? Sight::kCrouchEyeHeight : Sight::kEyeHeight;
    return fighter.transform().position() + Vector3{0, height, 0};
}

}  // namespace

bool Sight::Sees(const GameObject& watcher, const GameObject& target,
                 const DetectionSettings& settings) {
    const float scale = Crouching(target) ? kCrouchDistanceScale : 1.0f;
    const float distance = Vector3::FlatDistance(watcher.transform().position(), target.transform().position());
    if (distance > settings.maxDetectDistance * scale) return false;
    const bool sensed = distance <= settings.minDetectDistance * scale;
    // Within the near distance the angle is waived, so a target behind the watcher is noticed,
    // though an obstacle still hides it. Beyond it, a field of 90 degrees allows 45 to either
    // side.
    if (!sensed && AngleTo(watcher, target.transform().position()) > settings.fieldOfView / 2) return false;
    return ClearLine(watcher, target, settings.obstacleMask);
}

float Sight::AngleTo(const GameObject& watcher, Vector3 point) {
    Vector3 to = point - watcher.transform().position();
    to.y = 0;
    Vector3 facing = watcher.transform().forward();
    facing.y = 0;
    // With no usable direction the point counts as straight ahead.
    if (to.magnitude() < 0.001f || facing.magnitude() < 0.001f) return 0;
    const float cosine = Vector3::Dot(to.normalized(), facing.normalized());
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp keeps the result
    // within 0 to 180 degrees.
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * Mathf::Rad2Deg;
}

bool Sight::ClearLine(const GameObject& from, const GameObject& to, int mask) {
    RaycastHit hit;
    // Trigger volumes (mission bands, lesson spots) are not there to the eye.
    return !Physics::Linecast(Eyes(from), Eyes(to), hit, mask, QueryTriggerInteraction::Ignore);
}

bool Sight::Crouching(const GameObject& fighter) {
    const auto* posture = fighter.GetComponent<Posture>();
    return posture != nullptr && posture->crouching;
}

}  // namespace kage
