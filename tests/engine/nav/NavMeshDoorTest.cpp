// A door in the yard's only gap: shut, agents cannot cross the wall; open, they walk through the
// doorway (and only there); shut again, the way is closed again, all on the mesh built once.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshDoor.h"
#include "tests/engine/nav/NavFixture.h"

namespace kage::testing {
namespace {

class NavDoorTest : public NavTest {
  protected:
    static constexpr float kDoorX = 17.0f;
    static constexpr float kDoorWidth = 1.4f;
    static constexpr Vector3 kSouth{kDoorX, 0, -5};
    static constexpr Vector3 kNorth{kDoorX, 0, 5};

    // The yard with its gap walled up but for a doorway at kDoorX, its leaf in place.
    static NavMeshDoor& BuildYardWithDoor() {
        GameObject& level = BuildYard();
        const float west = kDoorX - kDoorWidth / 2, east = kDoorX + kDoorWidth / 2;
        Box(level, "gapWest", {(kWallEnd + west) / 2, 1, 0}, {west - kWallEnd, 2, 0.4f});
        Box(level, "gapEast", {(east + 20) / 2, 1, 0}, {20 - east, 2, 0.4f});
        GameObject& door = level.CreateChild("door");
        door.transform().localPosition = {kDoorX, 1.5f, 0};
        auto& doorway = door.AddComponent<NavMeshDoor>();
        doorway.size = {kDoorWidth, 3, 0.3f};
        Box(door, "doorBody", {}, doorway.size);  // solid, and never moved here
        return doorway;
    }

    // Walks to `goal`; whether the walk crossed the wall (outside the doorway: a failure).
    static bool WalkAcross(NavMeshAgent& agent, Vector3 goal) {
        EXPECT_TRUE(agent.SetDestination(goal));
        const float startSide = agent.transform().position().z;
        bool crossed = false;
        for (Vector3 p : Walk(agent, 20)) {
            if (std::abs(p.z) < 0.2f) {
                EXPECT_LT(std::abs(p.x - kDoorX), kDoorWidth / 2) << "through the wall at x " << p.x;
            }
            crossed = crossed || (p.z > 0) != (startSide > 0);
        }
        return crossed;
    }
};

TEST_F(NavDoorTest, AgentsPassOnlyWhileTheDoorIsOpen) {
    NavMeshDoor& door = BuildYardWithDoor();
    door.gameObject().parent()->SetActive(true);
    NavMeshAgent& agent = MakeAgent("walker", kSouth);
    Frames(1);
    const NavMeshSurface& surface = *NavMeshSurface::Active();
    const uint64_t built = surface.generation();

    EXPECT_FALSE(WalkAcross(agent, kNorth)) << "through the shut door";
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(agent.transform().position().z, -0.3f);

    door.SetOpen(true);
    EXPECT_TRUE(WalkAcross(agent, kNorth));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(Vector3::FlatDistance(agent.transform().position(), kNorth), 0.3f);

    door.SetOpen(false);
    EXPECT_FALSE(WalkAcross(agent, kSouth)) << "back through the door after it shut";
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_EQ(surface.generation(), built) << "the door needed no rebuild";
}

TEST_F(NavDoorTest, ADoorOpenWhenTheMeshIsBuiltStaysOpenThroughARebuild) {
    NavMeshDoor& door = BuildYardWithDoor();
    door.SetOpen(true);  // before the level wakes: there is no mesh yet
    door.gameObject().parent()->SetActive(true);
    NavMeshAgent& agent = MakeAgent("walker", kSouth);
    Frames(1);
    ASSERT_TRUE(NavMeshSurface::Active()->BuildNavMesh());
    EXPECT_TRUE(WalkAcross(agent, kNorth));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
}

}  // namespace
}  // namespace kage::testing
