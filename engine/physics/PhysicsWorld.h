#pragma once
// Internal: the collision world behind colliders and Physics queries. One exists per engine
// run: it is made with the first collider (or layer setting) and is owned by its physics-step
// hook, so Runtime::Reset, which drops the hooks, also destroys it.
//
// Each collider is one collision object whose group is its layer's bit and whose mask is that
// layer's row of the collision matrix. Placements are compared with the object's Transform
// before every step (all of them) and query (those of the query's layers); only changed ones
// are written to the back-end.
//
// A collider whose object has a Rigidbody is a rigid body of the same world instead: the
// solver moves it, and after each step its pose is written back to its Transform (parents
// before children). Moving such a Transform from game code places the body there. Joints
// become constraints once both of their bodies are in the world.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/Physics.h"

namespace kage {

class Collider;
class ConeTwistJoint;
class Rigidbody;

class PhysicsWorld {
  public:
    // The world of this engine run, made and hooked into the physics step on first use.
    static PhysicsWorld& Instance();
    // The world, or nullptr when none was made since the last reset.
    [[nodiscard]] static PhysicsWorld* Current() { return current_; }

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Add(Collider& collider);
    // Takes the collider out; its touching pairs end with exit events at once.
    void Remove(Collider& collider);
    // Takes the collider out without events (for a collider being deleted).
    void Forget(const Collider& collider);

    // A Rigidbody that became active and enabled, or stopped being so: the first collider of
    // its object turns into a rigid body, or back into a plain collider.
    void Attach(Rigidbody& rigidbody);
    void Detach(Rigidbody& rigidbody);
    [[nodiscard]] Vector3 VelocityOf(const Rigidbody& rigidbody, bool angular) const;
    // Sets the velocity or spin, or adds a force for the next step or an impulse at once;
    // wakes the body.
    enum class Motion { Velocity, Spin, Force, Impulse };
    void Drive(Rigidbody& rigidbody, Motion motion, Vector3 amount);
    [[nodiscard]] bool Sleeping(const Rigidbody& rigidbody) const;
    void SetSleeping(Rigidbody& rigidbody, bool sleep);

    // A joint that became active and enabled: its frames are taken from the Transforms now.
    void AddJoint(ConeTwistJoint& joint);
    void RemoveJoint(const ConeTwistJoint& joint);

    // One physics step: placements, contact detection (and the solver's step when rigid
    // bodies exist), then the step's exit and enter events.
    void Step();

    [[nodiscard]] std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                                       QueryTriggerInteraction triggers);
    // Hits along the ray, nearest first; only the nearest when `closestOnly`.
    [[nodiscard]] std::vector<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                                  float maxDistance, int layerMask,
                                                  QueryTriggerInteraction triggers,
                                                  bool closestOnly);
    // The collider's world box, or nothing while it is out of the world.
    [[nodiscard]] std::optional<Bounds> BoundsOf(const Collider& collider);

    void SetLayersCollide(int layer1, int layer2, bool collide);
    [[nodiscard]] bool LayersCollide(int layer1, int layer2) const;

    struct Body;
    struct Link;
    struct Dynamics;

  private:
    using PairKey = std::pair<uint64_t, uint64_t>;  // serials, lower first

    PhysicsWorld();
    // Writes moved placements to the back-end: every body's, or (with a mask) only those a
    // query of that mask can meet, and every rigid body's.
    void SyncAll(int layerMask = kAllLayers);
    void Sync(Body& body);
    void Insert(Body& body);
    void Rebuild(Body& body, Rigidbody* rigidbody);
    void SyncRigid(Body& body);
    void Connect(Link& link);
    void Disconnect(const Body& body);
    void WriteBack();
    // Puts every collider that is no rigid body to rest once a step has tested its pairs.
    void RestUnmoved();
    [[nodiscard]] Body* RigidBodyOf(const Rigidbody& rigidbody) const;
    [[nodiscard]] btRigidBody* SolverBodyOf(const Rigidbody& rigidbody) const;
    std::vector<Contact> Detach(const Collider& collider);
    [[nodiscard]] std::map<PairKey, Contact> DetectTouching();
    [[nodiscard]] float Reach(const btVector3& origin) const;

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    // Declared in the order they must be built; the collision world goes first on teardown,
    // while the bodies it refers to still exist.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    PairFilter pairFilter_;
    std::vector<std::unique_ptr<Body>> bodies_;  // walked by every sync: kept dense
    std::unordered_map<const Collider*, Body*> bodyOf_;
    std::unordered_map<const Rigidbody*, Body*> rigidOf_;
    std::vector<std::unique_ptr<Link>> links_;  // joints, in the order they were added
    std::unique_ptr<Dynamics> world_;
    std::array<uint32_t, LayerMask::kLayerCount> layerRows_;
    std::map<PairKey, Contact> touching_;
    uint64_t nextSerial_ = 1;

    static inline PhysicsWorld* current_ = nullptr;
};

}  // namespace kage
