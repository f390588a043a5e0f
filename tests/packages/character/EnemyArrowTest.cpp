#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "packages/character/EnemyArrow.h"
#include "tests/packages/character/FighterFixture.h"

namespace kage::testing {
namespace {

class EnemyArrowTest : public FighterTest {};

// An archer's arrow from (0, 1.45, 0) at a stand-in 15 m away along +z.
TEST_F(EnemyArrowTest, AnAimedArrowLandsAFlatOneFallsAndAWallStopsIt) {
    struct Case { const char* name; bool aimed; bool wall; bool hurts; };
    for (const Case& c : {Case{"aimed", true, false, true}, Case{"flat and slow", false, false, false},
                          Case{"behind a wall", true, true, false}}) {
        Runtime::Reset();
        GameObject& shooter = GameObject::Create("shooter");
        GameObject& hero = StandIn({0, 0, 15});
        if (c.wall) {
            GameObject& wall = GameObject::Create("wall");
            wall.transform().localPosition = {0, 1.5f, 8};
            wall.AddComponent<BoxCollider>().size = {4, 3, 0.3f};
        }
        Frames(1);
        const Vector3 from{0, 1.45f, 0};
        // At 10 m/s the flat shot would cover the 15 m in 1.5 s, inside the 2 s run, so its miss
        // comes from the drop and not from time running out.
        const Vector3 velocity = c.aimed ? EnemyArrow::Aim(from, {0, 1.2f, 15}, 28) : Vector3{0, 0, 10};
        EnemyArrow& arrow = EnemyArrow::Loose(from, velocity, 10, kAllLayers, shooter);
        Ref<EnemyArrow> flying = arrow;
        Seconds(2);
        EXPECT_EQ(Health(hero).currentHealth < 100, c.hurts) << c.name;
        if (c.wall) {
            ASSERT_TRUE(flying) << c.name;
            EXPECT_TRUE(flying->stuck());
            // The wall is centred on z = 8 and 0.3 thick, so its near face is at 8 - 0.15 = 7.85.
            EXPECT_NEAR(flying->transform().position().z, 7.85f, 0.05f);
        }
    }
}

TEST_F(EnemyArrowTest, AimTakesTheFlatterArcAndFortyFiveDegreesOutOfReach) {
    const Vector3 near = EnemyArrow::Aim({0, 0, 0}, {0, 0, 10}, 28);
    EXPECT_GT(near.z, near.y * 5);  // a flat shot at 10 m
    EXPECT_NEAR(near.magnitude(), 28, 0.01f);
    const Vector3 far = EnemyArrow::Aim({0, 0, 0}, {0, 0, 500}, 28);
    // Equal upward and forward parts mean 45 degrees, the fallback for a target that no arc can
    // reach.
    EXPECT_NEAR(far.y, far.z, 0.01f);
}

}  // namespace
}  // namespace kage::testing
