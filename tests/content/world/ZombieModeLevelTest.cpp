/*
 * Builds the ZombieMode level as a live scene and checks its layout against the navigation mesh.
 * The level file is read and built under a root object, which is activated and run for one frame
 * before the active surface's mesh is queried. The hero's spawn point is snapped to that mesh,
 * then each grave is tested for open space, for a complete route from the spawn, and for paths
 * whose last points lie near the square.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/combat/EnemySpawner.h"
#include "packages/waypoints/PathManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class ZombieModeLevelTest : public EngineTest {};

// The night is fought from the village square: every grave must send its dead there along each
// of its paths, and the hero must be able to walk out to every grave.
TEST_F(ZombieModeLevelTest, EveryGraveHasPathsThatTheDeadWalkToTheSquare) {
    auto level = content::LevelFile::ReadNamed("ZombieMode");
    ASSERT_TRUE(level) << level.error();
    EXPECT_FALSE(level.value().mission.unlimited) << "the clock counts the night down to dawn";
    GameObject& root = content::LevelBuilder::Build(level.value());
    root.SetActive(true);
    Frames(1);
    // A missing surface and a surface without a mesh both end as null here, so the assertion stops
    // the test before anything is dereferenced.
    const NavMesh* mesh = NavMeshSurface::Active() ? NavMeshSurface::Active()->navMesh() : nullptr;
    ASSERT_NE(mesh, nullptr);
    const Vector3 spawnAt = root.transform().Find("spawnPoint")->position();
    const auto spawn = mesh->SamplePosition(spawnAt, 0.6f);
    ASSERT_TRUE(spawn) << "the spawn point is off the navigation mesh";

    // The probe is a sphere of radius 0.35 centred 0.9 above the feet, so it spans heights 0.55 to
    // 1.25 and stays clear of the floor. Triggers do not block anyone, so they are passed over.
    auto inSolid = [&](Vector3 feet) {
        for (Collider* c : Physics::OverlapSphere(feet + Vector3{0, 0.9f, 0}, 0.35f,
                                                  LayerMask::GetMask({"Default"})))
            if (!c->isTrigger) return true;
        return false;
    };
    const auto graves = root.GetComponentsInChildren<EnemySpawner>(true);
    EXPECT_GE(graves.size(), 4u);
    for (const EnemySpawner* grave : graves) {
        const std::string name = grave->gameObject().name;
        const Vector3 at = grave->transform().position();
        EXPECT_FALSE(inSolid(at)) << name << " raises its dead inside a wall";
        const auto from = mesh->SamplePosition(at, 0.6f);
        ASSERT_TRUE(from) << name << " is off the navigation mesh";
        EXPECT_EQ(mesh->CalculatePath(*spawn, *from).status, NavMeshPathStatus::PathComplete)
            << name;
        EXPECT_GE(grave->pathManagers.size(), 2u) << name;
        for (const Ref<PathManager>& path : grave->pathManagers) {
            ASSERT_TRUE(path) << name;
            const auto points = path->Points();
            ASSERT_FALSE(points.empty());
            const auto end = mesh->SamplePosition(points.back(), 0.6f);
            ASSERT_TRUE(end) << path->gameObject().name;
            // The distance is measured from the raw spawn position, while the route check below
            // joins two points snapped to the mesh.
            EXPECT_LT(Vector3::FlatDistance(*end, spawnAt), 8.0f)
                << path->gameObject().name << " ends off the square";
            EXPECT_EQ(mesh->CalculatePath(*from, *end).status, NavMeshPathStatus::PathComplete)
                << path->gameObject().name;
        }
    }
}

}  // namespace
}  // namespace kage::testing
