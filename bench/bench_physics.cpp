// One physics step of a level: 2,000 still boxes and 100 spheres moving among them in
// FixedUpdate, through the engine (placements compared with every Transform, only moved ones
// written to the collision world, contacts diffed into events) against a bare collision world
// that is handed every transform and runs the full detection each step. A second pair does
// 100 rays through the same level.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kGrid = 45;  // 45 x 45 = 2,025 boxes, 3 m apart
constexpr float kSpacing = 3.0f;
constexpr int kMovers = 100;
constexpr int kRays = 100;

// Lays the boxes out row by row: x comes from the remainder and z from the quotient, so index 46
// is column 1, row 1, at (3, 0, 3).
kage::Vector3 BoxAt(int i) {
    return {static_cast<float>(i % kGrid) * kSpacing, 0, static_cast<float>(i / kGrid) * kSpacing};
}

// Circles around a grid cell, passing through two boxes on the way.
kage::Vector3 MoverAt(int i, double t) {
    // The index is added as radians, so the movers are spread round their circles instead of
    // moving in step.
    float angle = static_cast<float>(t) + static_cast<float>(i);
    // Steps of 17 spread the movers over the grid. With 100 movers the largest product is 99 * 17
    // = 1,683, below 2,025, so no two share a home; mover 3 gets box 51, at (18, 0, 3).
    kage::Vector3 home = BoxAt(i * 17 % (kGrid * kGrid));
    return home + kage::Vector3{std::cos(angle) * 1.5f, 0, std::sin(angle) * 1.5f};
}

// Starts 5 m to the left of column 0. With 100 rays over 45 rows, rows 0 to 9 are used three times
// and the others twice.
kage::Vector3 RayOrigin(int i) {
    return {-5, 0, static_cast<float>(i % kGrid) * kSpacing};
}

class Circler : public kage::Behaviour {
  public:
    int index = 0;
    // The place is worked out from the clock, not added up step by step, so no error builds up and
    // the bare level can follow the same circles.
    void FixedUpdate() override { transform().localPosition = MoverAt(index, kage::Time::time); }
};

void BuildEngineLevel() {
    // The benchmark library may call a benchmark function several times, so each build begins from
    // a reset runtime.
    kage::Runtime::Reset();
    for (int i = 0; i < kGrid * kGrid; ++i) {
        kage::GameObject& box = kage::GameObject::Create("box");
        box.transform().localPosition = BoxAt(i);
        box.AddComponent<kage::BoxCollider>();
    }
    for (int i = 0; i < kMovers; ++i) {
        kage::GameObject& mover = kage::GameObject::Create("mover");
        mover.AddComponent<kage::SphereCollider>().isTrigger = true;
        mover.AddComponent<Circler>().index = i;
    }
    // The first step, in which every collider is new, runs here and stays out of the timed loops.
    kage::Runtime::Tick(kage::Time::fixedDeltaTime);
}

void BM_EngineStep(benchmark::State& state) {
    BuildEngineLevel();
    // A frame of exactly one physics step.
    for (auto _ : state) kage::Runtime::Tick(kage::Time::fixedDeltaTime);
    kage::Runtime::Reset();
}
BENCHMARK(BM_EngineStep);

void BM_EngineRays(benchmark::State& state) {
    BuildEngineLevel();
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            kage::RaycastHit hit;
            // The result is handed to DoNotOptimize so that the compiler can't drop the call.
            benchmark::DoNotOptimize(kage::Physics::Raycast(RayOrigin(i), {1, 0, 0}, hit));
        }
    }
    kage::Runtime::Reset();
}
BENCHMARK(BM_EngineRays);

// The same level straight on the collision library.
struct BareLevel {
    // Member order matters: the dispatcher points at the configuration, and the world at both and
    // at the broadphase. The world is declared last, so it is destroyed before what it points at.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    // Bullet takes half extents, so this is a 1 m cube.
    btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape sphere{0.5f};
    std::vector<std::unique_ptr<btCollisionObject>> boxes, movers;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    BareLevel() {
        for (int i = 0; i < kGrid * kGrid; ++i) boxes.push_back(Add(box, BoxAt(i)));
        for (int i = 0; i < kMovers; ++i) movers.push_back(Add(sphere, MoverAt(i, 0)));
    }
    // The world holds plain pointers to objects the two vectors own, so they are taken out while
    // still alive.
    ~BareLevel() {
        for (auto& o : boxes) world.removeCollisionObject(o.get());
        for (auto& o : movers) world.removeCollisionObject(o.get());
    }
    std::unique_ptr<btCollisionObject> Add(btCollisionShape& shape, kage::Vector3 at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        // The origin is set before the object is added, because adding it computes its bounding
        // box from the current transform.
        o->getWorldTransform().setOrigin({at.x, at.y, at.z});
        world.addCollisionObject(o.get());
        return o;
    }
};

void BM_BareWorldStep(benchmark::State& state) {
    BareLevel level;
    double t = 0;
    for (auto _ : state) {
        t += kage::Time::fixedDeltaTime;
        for (int i = 0; i < kMovers; ++i) {
            kage::Vector3 p = MoverAt(i, t);
            level.movers[static_cast<size_t>(i)]->getWorldTransform().setOrigin({p.x, p.y, p.z});
        }
        // Refreshes the bounding boxes, finds the overlapping pairs and then computes contacts, so
        // writing the new origins above is enough.
        level.world.performDiscreteCollisionDetection();
        int touching = 0;
        for (int m = 0; m < level.dispatcher.getNumManifolds(); ++m) {
            // A manifold can exist for a pair whose bounding boxes overlap without touching, so
            // only those with contact points count.
            touching += level.dispatcher.getManifoldByIndexInternal(m)->getNumContacts() > 0;
        }
        benchmark::DoNotOptimize(touching);
    }
}
BENCHMARK(BM_BareWorldStep);

void BM_BareWorldRays(benchmark::State& state) {
    BareLevel level;
    // No detection step runs here, so the bounding boxes that the rays are tested against are
    // refreshed once before timing.
    level.world.updateAabbs();
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            kage::Vector3 o = RayOrigin(i);
            // The ray needs an end point; 1,000 m reaches well past the last column at 44 * 3 =
            // 132 m. A box face at x = -0.5 is 4.5 m away, a hit fraction of about 0.0045.
            btVector3 from(o.x, o.y, o.z), to(o.x + 1000, o.y, o.z);
            btCollisionWorld::ClosestRayResultCallback hit(from, to);
            level.world.rayTest(from, to, hit);
            benchmark::DoNotOptimize(hit.m_closestHitFraction);
        }
    }
}
BENCHMARK(BM_BareWorldRays);

}  // namespace

int main(int argc, char** argv) {
    // The strings must match the registered function names, since the pairs are given by name.
    return kage::bench::RunWithRatios(
        argc, argv,
        {{"engine_step_vs_bare_world", "BM_EngineStep", "BM_BareWorldStep"},
         {"engine_rays_vs_bare_world", "BM_EngineRays", "BM_BareWorldRays"}});
}
