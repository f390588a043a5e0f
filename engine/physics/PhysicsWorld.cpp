#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HeightField.h"
#include "engine/physics/Rigidbody.h"

namespace kage {
namespace {

// The back-end keeps this rounding inside a box's extents; a thinner box gets a thinner one.
constexpr float kBoxMargin = 0.04f;
// Contact points separated by no more than this count as touching.
constexpr float kTouchDistance = 0.0f;
// Added to the farthest corner of the world so that an endless ray still crosses it.
constexpr float kReachSlack = 1.0f;
constexpr float kGravity = -9.81f;
// A body slower than its sleep threshold (m/s, and this many rad/s for each m/s) for
// kSleepSeconds, with all it touches or is joined to, sleeps.
constexpr float kSleepSpinPerSpeed = 1.6f;
constexpr float kSleepSeconds = 0.5f;
// The solver's passes per physics step: a falling body goes at most half as deep into what
// it hits before the contact holds it.
constexpr int kSolverSubsteps = 2;
// Chains of light and heavy bones (a ragdoll's neck and hands) settle with this many passes.
constexpr int kSolverIterations = 20;
// Round bodies stop rolling and spinning on the ground after a while.
constexpr float kRollingFriction = 0.05f;
// The least mass a moving body has, so a zero or negative setting still moves sensibly.
constexpr float kMinMass = 1e-3f;

// Where a collider is and what it is, as last written to the back-end.
struct Placement {
    Vector3 position;
    Quaternion rotation;
    ColliderShape shape;
    int layer = 0;
    bool trigger = false;
    friend bool operator==(const Placement&, const Placement&) = default;
};

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

btTransform Frame(Vector3 origin, Quaternion rotation) {
    btQuaternion q(rotation.x, rotation.y, rotation.z, rotation.w);
    if (q.length2() <= 0) q = btQuaternion::getIdentity();
    return btTransform(q.normalized(), ToBt(origin));
}

// Half the thinnest extent of a shape.
float Thinnest(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Box)
        return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
    return s.radius;
}

// What a Rigidbody asks of the solver, compared each step with what was last written.
struct RigidSettings {
    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    float drag = 0;
    float angularDrag = 0;
    float sleepThreshold = 0;
    friend bool operator==(const RigidSettings&, const RigidSettings&) = default;
};

RigidSettings SettingsOf(const Rigidbody& r) {
    return {std::max(r.mass, kMinMass),
            r.isKinematic,
            r.useGravity,
            Mathf::Clamp01(r.drag),
            Mathf::Clamp01(r.angularDrag),
            std::max(r.sleepThreshold, 0.0f)};
}

void ApplyGravity(btRigidBody& body, bool gravity) {
    body.setFlags(gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, gravity ? kGravity : 0, 0));
}

btTransform ToBt(const Placement& p) {
    return Frame(p.position, p.rotation);
}

std::unique_ptr<btCollisionShape> BuildHeightField(const HeightField& f) {
    const float low = f.minHeight(), high = f.maxHeight();
    auto shape = std::make_unique<btHeightfieldTerrainShape>(
        f.resolution, f.resolution, f.heights.data(), btScalar(1), low, high, 1, PHY_FLOAT, false);
    const float cells = static_cast<float>(f.resolution - 1);
    shape->setLocalScaling({f.sizeX / cells, 1, f.sizeZ / cells});
    return shape;
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::HeightField) return BuildHeightField(*s.field);
    if (s.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(s.radius);
    if (s.kind == ColliderShape::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
        float thinnest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
        box->setMargin(std::min(kBoxMargin, thinnest));
        return box;
    }
    // The back-end's capsule height is the straight part between the caps.
    float straight = s.height - 2.0f * s.radius;
    if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(s.radius, straight);
    if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, straight);
    return std::make_unique<btCapsuleShape>(s.radius, straight);
}

}  // namespace

struct PhysicsWorld::Body {
    Collider* collider = nullptr;
    const GameObject* owner = nullptr;
    const Transform* transform = nullptr;
    uint64_t serial = 0;  // order of entering the world: the order of events and results
    size_t slot = 0;      // index in bodies_
    Placement placement;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Rigidbody* rigidbody = nullptr;  // set while a Rigidbody makes this a rigid body
    RigidSettings settings;          // the rigid body's, as last written

    [[nodiscard]] btRigidBody* rigid() const {
        return rigidbody ? static_cast<btRigidBody*>(object.get()) : nullptr;
    }
};

// A joint as it was when enabled, and its constraint once both bodies are in the world.
struct PhysicsWorld::Link {
    ConeTwistJoint* joint = nullptr;
    Ref<Rigidbody> connectedBody;
    bool toWorld = false;        // no connected body: held to the world
    btTransform frameOwn;        // the joint in its own body's frame
    btTransform frameConnected;  // ... in the connected body's frame (the world's: none)
    Vector3 limits;              // swing 1, swing 2, twist; radians
    bool collide = false;
    Body* own = nullptr;
    Body* connected = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
};

// The solver's world. Colliders that game code moves are written one by one as they move
// (Sync), so each step refreshes the boxes of only the bodies the solver moves.
struct PhysicsWorld::Dynamics final : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void performDiscreteCollisionDetection() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
        }
        computeOverlappingPairs();
        m_dispatcher1->dispatchAllCollisionPairs(m_broadphasePairCache->getOverlappingPairCache(),
                                                 getDispatchInfo(), m_dispatcher1);
    }

    [[nodiscard]] bool HasMovingBodies() const { return m_nonStaticRigidBodies.size() > 0; }
};

namespace {

int LayerOf(const GameObject& owner) {
    return LayerMask::Bit(owner.layer) != 0 ? owner.layer : 0;  // out of range: as Default
}

// Runs for every collider on every sync, so each part of the pose is read only once.
Placement PlacementOf(const PhysicsWorld::Body& body) {
    const WorldPose pose = body.transform->world();
    const int layer = LayerOf(*body.owner);
    return {body.collider->CenterFor(pose.position, pose.rotation, pose.scale), pose.rotation,
            body.collider->WorldShape(pose.scale), layer, body.collider->isTrigger};
}

// A query of `layerMask` can meet the body only if its layer, as written or as set now, is
// in the mask; the others wait for the next step or a query that takes them in.
bool Concerns(const PhysicsWorld::Body& body, int layerMask) {
    if (layerMask == kAllLayers) return true;
    return (LayerMask::Bit(body.placement.layer) & layerMask) != 0 ||
           (LayerMask::Bit(LayerOf(*body.owner)) & layerMask) != 0;
}

const PhysicsWorld::Body& BodyOf(const btCollisionObject* object) {
    return *static_cast<const PhysicsWorld::Body*>(object->getUserPointer());
}

const PhysicsWorld::Body& BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Queries test only the layer mask, not the collision matrix.
bool Admits(const btBroadphaseProxy* proxy, int layerMask, QueryTriggerInteraction triggers) {
    if ((proxy->m_collisionFilterGroup & layerMask) == 0) return false;
    return triggers == QueryTriggerInteraction::Collide || !BodyOf(proxy).collider->isTrigger;
}

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& probe, int layerMask,
                     QueryTriggerInteraction triggers)
        : probe(probe), layerMask(layerMask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admits(proxy, layerMask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (point.getDistance() > kTouchDistance) return 0;
        const btCollisionObject* hit = w0->getCollisionObject();
        if (hit == &probe) hit = w1->getCollisionObject();
        const PhysicsWorld::Body* body = &BodyOf(hit);
        if (std::find(found.begin(), found.end(), body) == found.end()) found.push_back(body);
        return 0;
    }

    const btCollisionObject& probe;
    int layerMask;
    QueryTriggerInteraction triggers;
    std::vector<const PhysicsWorld::Body*> found;
};

struct RayHit {
    btScalar fraction;
    const PhysicsWorld::Body* body;
    btVector3 normal;
};

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(int layerMask, QueryTriggerInteraction triggers, bool closestOnly)
        : layerMask(layerMask), triggers(triggers), closestOnly(closestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admits(proxy, layerMask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        btVector3 normal =
            normalInWorldSpace
                ? r.m_hitNormalLocal
                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_collisionObject = r.m_collisionObject;
        if (closestOnly) {
            // Only nearer hits arrive once the fraction shrinks, so the last one is the nearest.
            hits.clear();
            m_closestHitFraction = r.m_hitFraction;
        }
        hits.push_back({r.m_hitFraction, &BodyOf(r.m_collisionObject), normal.normalized()});
        return m_closestHitFraction;
    }

    int layerMask;
    QueryTriggerInteraction triggers;
    bool closestOnly;
    std::vector<RayHit> hits;
};

}  // namespace

// ---- lifetime ----

PhysicsWorld& PhysicsWorld::Instance() {
    if (current_ != nullptr) return *current_;
    std::shared_ptr<PhysicsWorld> world(new PhysicsWorld());
    // The hook owns the world: when Runtime::Reset drops the hooks, the world goes with them.
    Runtime::AddPhysicsStepHook([world] { world->Step(); });
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    current_ = this;
    layerRows_.fill(~0u);
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    world_ = std::make_unique<Dynamics>(&dispatcher_, &broadphase_, &solver_, &configuration_);
    world_->setGravity(btVector3(0, kGravity, 0));
    world_->getSolverInfo().m_numIterations = kSolverIterations;
    gDeactivationTime = kSleepSeconds;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& link : links_) {
        if (link->constraint) world_->removeConstraint(link->constraint.get());
    }
    current_ = nullptr;
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0,
                                                       btBroadphaseProxy* p1) const {
    if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
    if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
    return BodyOf(p0).owner != BodyOf(p1).owner;
}

// ---- membership and placement ----

void PhysicsWorld::Add(Collider& collider) {
    if (bodyOf_.contains(&collider)) return;
    auto body = std::make_unique<Body>();
    body->collider = &collider;
    body->owner = &collider.gameObject();
    body->transform = &collider.transform();
    body->serial = nextSerial_++;
    body->slot = bodies_.size();
    body->placement = PlacementOf(*body);
    body->shape = BuildShape(body->placement.shape);
    Rigidbody* rigidbody = collider.GetComponent<Rigidbody>();
    bool drives = rigidbody && rigidbody->isActiveAndEnabled() &&
                  rigidbody->GetComponent<Collider>() == &collider;
    Rebuild(*body, drives ? rigidbody : nullptr);
    bodyOf_.emplace(&collider, body.get());
    bodies_.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& collider) {
    for (const Contact& contact : Detach(collider)) ContactEvents::Exit(contact);
}

void PhysicsWorld::Forget(const Collider& collider) {
    Detach(collider);
}

std::vector<Contact> PhysicsWorld::Detach(const Collider& collider) {
    auto it = bodyOf_.find(&collider);
    if (it == bodyOf_.end()) return {};
    Body& body = *it->second;
    bodyOf_.erase(it);
    uint64_t serial = body.serial;
    Disconnect(body);
    if (body.rigidbody) rigidOf_.erase(body.rigidbody);
    world_->removeCollisionObject(body.object.get());
    size_t slot = body.slot;
    std::swap(bodies_[slot], bodies_.back());
    bodies_[slot]->slot = slot;
    bodies_.pop_back();
    std::vector<Contact> ended;
    for (auto i = touching_.begin(); i != touching_.end();) {
        if (i->first.first != serial && i->first.second != serial) {
            ++i;
            continue;
        }
        ended.push_back(i->second);
        i = touching_.erase(i);
    }
    return ended;
}

void PhysicsWorld::Insert(Body& body) {
    int layer = body.placement.layer;
    int group = LayerMask::Bit(layer);
    auto mask = static_cast<int>(layerRows_[static_cast<size_t>(layer)]);
    if (btRigidBody* rigid = body.rigid()) {
        world_->addRigidBody(rigid, group, mask);
        // Adding gives every body the world's gravity; one that ignores it loses it again.
        ApplyGravity(*rigid, body.settings.gravity);
    } else {
        world_->addCollisionObject(body.object.get(), group, mask);
        // Its new pairs are tested at the next step, whatever it rested as before.
        body.object->activate(true);
    }
}

void PhysicsWorld::SyncAll(int layerMask) {
    for (auto& body : bodies_) {
        if (!body->rigidbody && !Concerns(*body, layerMask)) continue;
        if (body->rigidbody) SyncRigid(*body);
        Sync(*body);
    }
    for (auto& link : links_) {
        if (!link->constraint) Connect(*link);
    }
}

void PhysicsWorld::Sync(Body& body) {
    Placement now = PlacementOf(body);
    if (now == body.placement) return;
    bool reshaped = now.shape != body.placement.shape || now.layer != body.placement.layer;
    bool retriggered = now.trigger != body.placement.trigger;
    body.placement = now;
    if (reshaped || retriggered) {
        // A new shape or layer re-enters the broadphase, which pairs it afresh with the filter.
        body.shape = BuildShape(now.shape);
        Rebuild(body, body.rigidbody);
        return;
    }
    body.object->setWorldTransform(ToBt(now));
    // Moved: its pairs are tested again at the next step (see RestUnmoved).
    body.object->activate(true);
    if (btRigidBody* rigid = body.rigid(); rigid && !rigid->isKinematicObject()) {
        // Game code put the body somewhere new: it goes on from there.
        rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    }
    world_->updateSingleAabb(body.object.get());
}

// ---- rigid bodies ----

void PhysicsWorld::Rebuild(Body& body, Rigidbody* rigidbody) {
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    if (body.object) {
        if (btRigidBody* old = body.rigid()) {
            velocity = old->getLinearVelocity();
            spin = old->getAngularVelocity();
        }
        Disconnect(body);
        world_->removeCollisionObject(body.object.get());
    }
    if (body.rigidbody) rigidOf_.erase(body.rigidbody);
    body.rigidbody = rigidbody;
    if (rigidbody == nullptr) {
        body.object = std::make_unique<btCollisionObject>();
    } else {
        RigidSettings s = body.settings = SettingsOf(*rigidbody);
        float mass = s.kinematic ? 0 : s.mass;
        btVector3 inertia(0, 0, 0);
        if (mass > 0) body.shape->calculateLocalInertia(mass, inertia);
        auto rigid = std::make_unique<btRigidBody>(mass, nullptr, body.shape.get(), inertia);
        if (s.kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid->setActivationState(DISABLE_DEACTIVATION);
        } else {
            rigid->setLinearVelocity(velocity);
            rigid->setAngularVelocity(spin);
        }
        rigid->setDamping(s.drag, s.angularDrag);
        rigid->setRollingFriction(kRollingFriction);
        rigid->setSpinningFriction(kRollingFriction);
        rigid->setSleepingThresholds(s.sleepThreshold, s.sleepThreshold * kSleepSpinPerSpeed);
        // A step longer than a tenth of the body's thinnest half is swept, so that a fast body
        // stops at what it meets instead of sinking into it or passing through.
        float thinnest = Thinnest(body.placement.shape);
        rigid->setCcdMotionThreshold(thinnest * 0.1f);
        rigid->setCcdSweptSphereRadius(thinnest);
        rigidOf_[rigidbody] = &body;
        body.object = std::move(rigid);
    }
    btCollisionObject& object = *body.object;
    object.setUserPointer(&body);
    object.setCollisionShape(body.shape.get());
    object.setWorldTransform(ToBt(body.placement));
    if (btRigidBody* rigid = body.rigid())
        rigid->setInterpolationWorldTransform(object.getWorldTransform());
    if (body.placement.trigger) {
        object.setCollisionFlags(object.getCollisionFlags() |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    Insert(body);
}

void PhysicsWorld::SyncRigid(Body& body) {
    RigidSettings now = SettingsOf(*body.rigidbody);
    if (now == body.settings) return;
    if (now.mass != body.settings.mass || now.kinematic != body.settings.kinematic) {
        Rebuild(body, body.rigidbody);
        return;
    }
    body.settings = now;
    btRigidBody& rigid = *body.rigid();
    rigid.setDamping(now.drag, now.angularDrag);
    rigid.setSleepingThresholds(now.sleepThreshold, now.sleepThreshold * kSleepSpinPerSpeed);
    ApplyGravity(rigid, now.gravity);
    rigid.activate(true);
}

void PhysicsWorld::Attach(Rigidbody& rigidbody) {
    auto it = bodyOf_.find(rigidbody.GetComponent<Collider>());
    if (it != bodyOf_.end() && it->second->rigidbody != &rigidbody)
        Rebuild(*it->second, &rigidbody);
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
    if (Body* body = RigidBodyOf(rigidbody)) Rebuild(*body, nullptr);
}

PhysicsWorld::Body* PhysicsWorld::RigidBodyOf(const Rigidbody& rigidbody) const {
    auto it = rigidOf_.find(&rigidbody);
    return it == rigidOf_.end() ? nullptr : it->second;
}

btRigidBody* PhysicsWorld::SolverBodyOf(const Rigidbody& rigidbody) const {
    Body* body = RigidBodyOf(rigidbody);
    return body ? body->rigid() : nullptr;
}

Vector3 PhysicsWorld::VelocityOf(const Rigidbody& rigidbody, bool angular) const {
    btRigidBody* rigid = SolverBodyOf(rigidbody);
    if (rigid == nullptr) return {};
    return FromBt(angular ? rigid->getAngularVelocity() : rigid->getLinearVelocity());
}

void PhysicsWorld::Drive(Rigidbody& rigidbody, Motion motion, Vector3 amount) {
    btRigidBody* rigid = SolverBodyOf(rigidbody);
    if (rigid == nullptr) return;
    switch (motion) {
        case Motion::Velocity:
            rigid->setLinearVelocity(ToBt(amount));
            break;
        case Motion::Spin:
            rigid->setAngularVelocity(ToBt(amount));
            break;
        case Motion::Force:
            rigid->applyCentralForce(ToBt(amount));
            break;
        case Motion::Impulse:
            rigid->applyCentralImpulse(ToBt(amount));
            break;
    }
    rigid->activate(true);
}

bool PhysicsWorld::Sleeping(const Rigidbody& rigidbody) const {
    btRigidBody* rigid = SolverBodyOf(rigidbody);
    return rigid != nullptr && rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(Rigidbody& rigidbody, bool sleep) {
    btRigidBody* rigid = SolverBodyOf(rigidbody);
    if (rigid == nullptr || rigid->isKinematicObject()) return;
    if (!sleep) {
        rigid->activate(true);
        return;
    }
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
}

// The pose the solver gave each moving body goes to its Transform, parents first, so that a
// child bone set after its parent keeps its own world pose.
void PhysicsWorld::WriteBack() {
    std::vector<std::pair<int, Body*>> moved;
    for (auto& body : bodies_) {
        btRigidBody* rigid = body->rigid();
        if (rigid == nullptr || rigid->isStaticOrKinematicObject() || !rigid->isActive()) continue;
        int depth = 0;
        for (const Transform* t = body->transform->parent(); t != nullptr; t = t->parent()) ++depth;
        moved.emplace_back(depth, body.get());
    }
    std::stable_sort(moved.begin(), moved.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, body] : moved) {
        const btTransform& pose = body->rigid()->getWorldTransform();
        Quaternion rotation = FromBt(pose.getRotation());
        Transform& t = body->collider->transform();
        t.SetRotation(rotation);
        Vector3 offset = rotation * Vector3::Scale(t.lossyScale(), body->collider->center);
        t.SetPosition(FromBt(pose.getOrigin()) - offset);
    }
    for (auto& entry : moved) entry.second->placement = PlacementOf(*entry.second);
}

// ---- joints ----

namespace {

// Where a joint's object's body is: its first collider's centre, turned with the object.
btTransform BodyFrame(const GameObject& object) {
    const Transform& t = object.transform();
    Quaternion rotation = t.rotation();
    Vector3 center = t.position();
    if (const Collider* c = object.GetComponent<Collider>())
        center = c->CenterFor(center, rotation, t.lossyScale());
    return Frame(center, rotation);
}

// A turn that takes +x (the back-end's twist axis) onto `axis`.
Quaternion TwistFrame(Vector3 axis) {
    Vector3 to = axis.normalized();
    if (to.magnitude() <= 0) return Quaternion::identity();
    Vector3 x = Vector3::right();
    float dot = Vector3::Dot(x, to);
    if (dot < -0.9999f) return Quaternion::AngleAxis(180, Vector3::up());
    Vector3 cross = Vector3::Cross(x, to);
    Quaternion q{cross.x, cross.y, cross.z, 1 + dot};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

}  // namespace

void PhysicsWorld::AddJoint(ConeTwistJoint& joint) {
    RemoveJoint(joint);
    const Transform& t = joint.transform();
    btTransform world =
        Frame(t.position() + t.rotation() * Vector3::Scale(t.lossyScale(), joint.anchor),
              t.rotation() * TwistFrame(joint.axis));
    auto link = std::make_unique<Link>();
    link->joint = &joint;
    link->frameOwn = BodyFrame(joint.gameObject()).inverse() * world;
    const Rigidbody* other = joint.connectedBody.get();
    link->connectedBody = joint.connectedBody;
    link->toWorld = other == nullptr;
    link->frameConnected = other ? BodyFrame(other->gameObject()).inverse() * world : world;
    link->limits = Vector3{joint.swingLimit1, joint.swingLimit2, joint.twistLimit} * Mathf::Deg2Rad;
    link->collide = joint.enableCollision;
    links_.push_back(std::move(link));
    Connect(*links_.back());
}

void PhysicsWorld::RemoveJoint(const ConeTwistJoint& joint) {
    for (auto it = links_.begin(); it != links_.end(); ++it) {
        if ((*it)->joint != &joint) continue;
        if ((*it)->constraint) world_->removeConstraint((*it)->constraint.get());
        links_.erase(it);
        return;
    }
}

void PhysicsWorld::Connect(Link& link) {
    const Rigidbody* own = link.joint->GetComponent<Rigidbody>();
    Body* ownBody = own ? RigidBodyOf(*own) : nullptr;
    if (ownBody == nullptr) return;
    Body* connected = nullptr;
    if (!link.toWorld) {
        const Rigidbody* other = link.connectedBody.get();
        connected = other ? RigidBodyOf(*other) : nullptr;
        if (connected == nullptr) return;  // waits for the other body
    }
    // Without a connected body the joint holds on to the world, whose frame is the identity.
    btRigidBody& other = connected ? *connected->rigid() : btTypedConstraint::getFixedBody();
    link.constraint = std::make_unique<btConeTwistConstraint>(other, *ownBody->rigid(),
                                                              link.frameConnected, link.frameOwn);
    link.constraint->setLimit(link.limits.x, link.limits.y, link.limits.z);
    link.own = ownBody;
    link.connected = connected;
    world_->addConstraint(link.constraint.get(), !link.collide);
}

void PhysicsWorld::Disconnect(const Body& body) {
    for (auto& link : links_) {
        if (!link->constraint || (link->own != &body && link->connected != &body)) continue;
        world_->removeConstraint(link->constraint.get());
        link->constraint.reset();
        link->own = link->connected = nullptr;
    }
}

// ---- contacts ----

void PhysicsWorld::Step() {
    SyncAll();
    if (world_->HasMovingBodies()) {
        for (int i = 0; i < kSolverSubsteps; ++i)
            world_->stepSimulation(Time::fixedDeltaTime / kSolverSubsteps, 0);
        WriteBack();
    } else {
        world_->performDiscreteCollisionDetection();
    }
    RestUnmoved();
    std::map<PairKey, Contact> now = DetectTouching();
    std::vector<Contact> ended;
    for (const auto& [key, contact] : touching_) {
        if (!now.contains(key)) ended.push_back(contact);
    }
    std::vector<PairKey> began;
    for (auto& [key, contact] : now) {
        auto before = touching_.find(key);
        if (before == touching_.end()) {
            began.push_back(key);
        } else {
            contact.trigger = before->second.trigger;
            contact.heardA = before->second.heardA;
            contact.heardB = before->second.heardB;
        }
    }
    touching_ = std::move(now);
    // Listeners run only now, with the step's set in place. Each may remove colliders, which
    // ends their pairs at once, with exits for the sides that heard the enter.
    for (const Contact& contact : ended) ContactEvents::Exit(contact);
    for (const PairKey& key : began) {
        for (ContactSide side : {ContactSide::A, ContactSide::B}) {
            auto it = touching_.find(key);
            if (it == touching_.end()) break;
            (side == ContactSide::A ? it->second.heardA : it->second.heardB) = true;
            Contact contact = it->second;
            ContactEvents::Enter(contact, side, [this, key] { return touching_.contains(key); });
        }
    }
}

// The back-end skips a pair whose two objects both rest, and keeps its contact points as the
// last test left them. A collider game code has not moved since this step's test would give
// the same points again, so it rests until Sync or Insert wakes it; rigid bodies keep the
// solver's own sleeping. Most of a level (ground, walls, props, volumes) never moves, and its
// pairs with the height field were most of a step's work.
void PhysicsWorld::RestUnmoved() {
    for (auto& body : bodies_) {
        if (!body->rigidbody) body->object->setActivationState(ISLAND_SLEEPING);
    }
}

std::map<PhysicsWorld::PairKey, Contact> PhysicsWorld::DetectTouching() {
    std::map<PairKey, Contact> found;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > kTouchDistance) continue;
            if (deepest == nullptr || point.getDistance() < deepest->getDistance())
                deepest = &point;
        }
        if (deepest == nullptr) continue;
        const Body* first = &BodyOf(manifold.getBody0());
        const Body* second = &BodyOf(manifold.getBody1());
        Vector3 normal = FromBt(deepest->m_normalWorldOnB);  // from body 1 towards body 0
        if (first->serial > second->serial) {
            std::swap(first, second);
            normal = -normal;
        }
        Contact contact;
        contact.a = first->collider;
        contact.b = second->collider;
        contact.trigger = first->collider->isTrigger || second->collider->isTrigger;
        contact.point =
            FromBt((deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f);
        contact.normal = normal;
        found[{first->serial, second->serial}] = contact;
    }
    return found;
}

// ---- queries ----

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!(radius >= 0)) return {};
    SyncAll(layerMask);
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(probe, layerMask, triggers);
    world_->contactTest(&probe, collector);
    std::sort(collector.found.begin(), collector.found.end(),
              [](const Body* x, const Body* y) { return x->serial < y->serial; });
    std::vector<Collider*> colliders;
    for (const Body* body : collector.found) colliders.push_back(body->collider);
    return colliders;
}

std::vector<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                              int layerMask, QueryTriggerInteraction triggers,
                                              bool closestOnly) {
    float length = direction.magnitude();
    if (length <= 0 || !(maxDistance > 0)) return {};
    SyncAll(layerMask);
    Vector3 unit = direction / length;
    // The back-end casts a segment: an endless ray stops just past the world's far corner.
    float reach = std::min(maxDistance, Reach(ToBt(origin)));
    RayCollector collector(layerMask, triggers, closestOnly);
    world_->rayTest(ToBt(origin), ToBt(origin + unit * reach), collector);
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RayHit& x, const RayHit& y) { return x.fraction < y.fraction; });
    std::vector<RaycastHit> hits;
    for (const RayHit& h : collector.hits) {
        float distance = h.fraction * reach;
        Collider* c = h.body->collider;
        hits.push_back({c, origin + unit * distance, FromBt(h.normal), distance, &c->transform()});
    }
    return hits;
}

float PhysicsWorld::Reach(const btVector3& origin) const {
    btVector3 lo, hi;
    broadphase_.getBroadphaseAabb(lo, hi);
    btVector3 far(std::max(std::fabs(origin.x() - lo.x()), std::fabs(origin.x() - hi.x())),
                  std::max(std::fabs(origin.y() - lo.y()), std::fabs(origin.y() - hi.y())),
                  std::max(std::fabs(origin.z() - lo.z()), std::fabs(origin.z() - hi.z())));
    return far.length() + kReachSlack;
}

std::optional<Bounds> PhysicsWorld::BoundsOf(const Collider& collider) {
    auto it = bodyOf_.find(&collider);
    if (it == bodyOf_.end()) return std::nullopt;
    Body& body = *it->second;
    Sync(body);
    btVector3 lo, hi;
    body.shape->getAabb(body.object->getWorldTransform(), lo, hi);
    return Bounds{FromBt((lo + hi) * 0.5f), FromBt((hi - lo) * 0.5f)};
}

// ---- layers ----

void PhysicsWorld::SetLayersCollide(int layer1, int layer2, bool collide) {
    auto& row1 = layerRows_[static_cast<size_t>(layer1)];
    auto& row2 = layerRows_[static_cast<size_t>(layer2)];
    auto bit1 = static_cast<uint32_t>(LayerMask::Bit(layer1));
    auto bit2 = static_cast<uint32_t>(LayerMask::Bit(layer2));
    if (collide) {
        row1 |= bit2;
        row2 |= bit1;
    } else {
        row1 &= ~bit2;
        row2 &= ~bit1;
    }
    // Their bodies re-enter the broadphase with the new masks: pairs the matrix now forbids
    // are gone, and the next step reports them ended.
    for (auto& entry : bodies_) {
        Body& body = *entry;
        if (body.placement.layer != layer1 && body.placement.layer != layer2) continue;
        world_->removeCollisionObject(body.object.get());
        Insert(body);
    }
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return (layerRows_[static_cast<size_t>(layer1)] &
            static_cast<uint32_t>(LayerMask::Bit(layer2))) != 0;
}

}  // namespace kage
