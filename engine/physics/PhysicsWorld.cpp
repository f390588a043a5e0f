#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/HeightField.h"

namespace kage {
namespace {

// The back-end keeps this rounding inside a box's extents; a thinner box gets a thinner one.
constexpr float kBoxMargin = 0.04f;
// Contact points separated by no more than this count as touching.
constexpr float kTouchDistance = 0.0f;
// Added to the farthest corner of the world so that an endless ray still crosses it.
constexpr float kReachSlack = 1.0f;

// Where a collider is and what it is, as last written to the back-end.
struct Placement {
    Vector3 position;
    Quaternion rotation;
    ColliderShape shape;
    int layer = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform ToBt(const Placement& p) {
    btQuaternion q(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w);
    if (q.length2() <= 0) q = btQuaternion::getIdentity();
    return btTransform(q.normalized(), ToBt(p.position));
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
    btCollisionObject object;
};

namespace {

// Runs for every collider on every sync, so each part of the pose is read only once.
Placement PlacementOf(const PhysicsWorld::Body& body) {
    const Transform& t = *body.transform;
    Vector3 scale = t.lossyScale();
    Quaternion rotation = t.rotation();
    int layer = body.owner->layer;
    if (LayerMask::Bit(layer) == 0) layer = 0;  // an out-of-range layer behaves as Default
    return {body.collider->CenterFor(t.position(), rotation, scale), rotation,
            body.collider->WorldShape(scale), layer};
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
}

PhysicsWorld::~PhysicsWorld() {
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
    body->object.setUserPointer(body.get());
    body->object.setCollisionShape(body->shape.get());
    body->object.setWorldTransform(ToBt(body->placement));
    Insert(*body);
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
    world_.removeCollisionObject(&body.object);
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
    world_.addCollisionObject(&body.object, LayerMask::Bit(layer),
                              static_cast<int>(layerRows_[static_cast<size_t>(layer)]));
}

void PhysicsWorld::SyncAll() {
    for (auto& body : bodies_) Sync(*body);
}

void PhysicsWorld::Sync(Body& body) {
    Placement now = PlacementOf(body);
    if (now == body.placement) return;
    bool reshaped = now.shape != body.placement.shape || now.layer != body.placement.layer;
    body.placement = now;
    body.object.setWorldTransform(ToBt(now));
    if (!reshaped) {
        world_.updateSingleAabb(&body.object);
        return;
    }
    // A new shape or layer re-enters the broadphase, which pairs it afresh with the filter.
    world_.removeCollisionObject(&body.object);
    body.shape = BuildShape(now.shape);
    body.object.setCollisionShape(body.shape.get());
    Insert(body);
}

// ---- contacts ----

void PhysicsWorld::Step() {
    SyncAll();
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

std::map<PhysicsWorld::PairKey, Contact> PhysicsWorld::DetectTouching() {
    world_.computeOverlappingPairs();
    dispatcher_.dispatchAllCollisionPairs(broadphase_.getOverlappingPairCache(),
                                          world_.getDispatchInfo(), &dispatcher_);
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
    SyncAll();
    btSphereShape shape(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCollector collector(probe, layerMask, triggers);
    world_.contactTest(&probe, collector);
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
    SyncAll();
    Vector3 unit = direction / length;
    // The back-end casts a segment: an endless ray stops just past the world's far corner.
    float reach = std::min(maxDistance, Reach(ToBt(origin)));
    RayCollector collector(layerMask, triggers, closestOnly);
    world_.rayTest(ToBt(origin), ToBt(origin + unit * reach), collector);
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
    body.shape->getAabb(body.object.getWorldTransform(), lo, hi);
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
        world_.removeCollisionObject(&body.object);
        Insert(body);
    }
}

bool PhysicsWorld::LayersCollide(int layer1, int layer2) const {
    return (layerRows_[static_cast<size_t>(layer1)] &
            static_cast<uint32_t>(LayerMask::Bit(layer2))) != 0;
}

}  // namespace kage
