/*
 * Forwards static calls to the one current PhysicsWorld, which does the work. Queries and the
 * matrix getter only look for an existing world and give an empty or false answer without one.
 * Changing the matrix creates the world if needed, so the setting has somewhere to live.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace kage {
namespace {

bool ValidLayers(int layer1, int layer2) {
    // Bit gives 0 only for a layer out of range; layer 31 gives a negative int, hence the test
    // against 0 and not for a positive value.
    if (LayerMask::Bit(layer1) != 0 && LayerMask::Bit(layer2) != 0) return true;
    Debug::LogError("Layer numbers must be between 0 and 31");
    return false;
}

}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return {};
    return world->OverlapSphere(center, radius, layerMask, queryTriggerInteraction);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return false;
    // The last argument asks for the closest hit only, so the front element is the answer.
    auto hits =
        world->Raycast(origin, direction, maxDistance, layerMask, queryTriggerInteraction, true);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction queryTriggerInteraction) {
    Vector3 along = end - start;
    // The unnormalised direction also supplies the reach: from z = 0 to z = 5 the ray stops at 5.
    // Equal points give a zero direction, which hits nothing.
    return Raycast(start, along, hit, along.magnitude(), layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) return {};
    return world->Raycast(origin, direction, maxDistance, layerMask, queryTriggerInteraction,
                          false);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayers(layer1, layer2)) return;
    // The matrix stores which layers collide, so the flag is inverted.
    PhysicsWorld::Instance().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayers(layer1, layer2)) return false;
    PhysicsWorld* world = PhysicsWorld::Current();
    // With no world yet, no pair has been set to ignore, so the answer is false.
    return world != nullptr && !world->LayersCollide(layer1, layer2);
}

}  // namespace kage
