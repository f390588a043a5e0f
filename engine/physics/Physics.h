#pragma once
// World queries and the layer collision matrix. Queries see every collider where its object
// is now: each query first compares every collider's placement with its Transform, so its
// cost grows with the number of colliders in the world. Queries take a layer mask (bit
// 1 << layer) and ignore the collision matrix; rays that start inside a collider do not hit it.
//
//   OverlapSphere         colliders touching a sphere, in the order they entered the world
//   Raycast / Linecast    the closest hit along a ray or between two points
//   RaycastAll            every collider along a ray, nearest first (one hit per collider)
//   IgnoreLayerCollision  whether colliders of two layers touch (raise contact events)
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace kage {

class Collider;

// Whether queries see trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

class Physics {
  public:
    static constexpr int kAllLayers = kage::kAllLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    [[nodiscard]] static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::Collide);

    // False (and `hit` untouched) when nothing lies within maxDistance; `direction` need not
    // be unit length, a zero one hits nothing.
    [[nodiscard]] static bool Raycast(
        Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
        int layerMask = kAllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::Collide);

    // The closest hit on the segment from start to end.
    [[nodiscard]] static bool Linecast(
        Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kAllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::Collide);

    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
        int layerMask = kAllLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::Collide);

    // Every pair of layers collides until told otherwise, and again after Runtime::Reset; a
    // touching pair that stops colliding gets its exit events at the next physics step.
    // Layers outside 0..31 are refused with an error line.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace kage
