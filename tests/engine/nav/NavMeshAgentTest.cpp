/*
 * Walks agents over the fixture's yard and checks the reported path status, the resting place and,
 * where the route matters, the position after each frame. BuildYard hands back an inactive level,
 * so a test can still add a tower or a link before SetActive(true) lets the surface build its mesh
 * from what is there. Each agent then gets at least one frame before its first SetDestination.
 * Walk drives the frames for a single agent, while tests with two agents or a fixed time span call
 * Frames themselves.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMeshLink.h"
#include "tests/engine/nav/NavFixture.h"

namespace kage::testing {
namespace {

TEST_F(NavTest, AgentGoesRoundTheWallToAReachablePoint) {
    GameObject& level = BuildYard();
    level.SetActive(true);
    NavMeshAgent& agent = MakeAgent("walker", {0, 0, -5});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    const auto track = Walk(agent, 30);
    EXPECT_FALSE(agent.hasPath()) << "still walking after 30 s";
    EXPECT_LT(Vector3::FlatDistance(agent.transform().position(), {0, 0, 5}), 0.3f);
    // Starts west of the ground's edge at x -20, so the first sample replaces it and an empty
    // track fails the last check.
    float eastmost = -100;
    for (Vector3 p : track) {
        eastmost = std::max(eastmost, p.x);
        // Crossing z = 0 is only possible through the gap.
        if (std::abs(p.z) < 0.2f) {
            EXPECT_GT(p.x, kWallEnd) << "through the wall at x " << p.x;
        }
    }
    // The band check above passes if no frame happens to land within 0.2 m of z = 0; this one
    // still demands the detour past the wall's end.
    EXPECT_GT(eastmost, kWallEnd);
}

TEST_F(NavTest, UnreachableAndOffMeshPointsAreReported) {
    GameObject& level = BuildYard();
    level.SetActive(true);
    NavMeshAgent& agent = MakeAgent("walker", {0, 0, -5});
    Frames(1);
    // Inside the closed pen: the path ends outside its walls.
    ASSERT_TRUE(agent.SetDestination(kPenCenter));
    // SetDestination also returns true for a partial path, so only the status tells that the goal
    // itself is out of reach.
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
    Walk(agent, 30);
    EXPECT_GT(Vector3::FlatDistance(agent.transform().position(), kPenCenter), 2.0f);
    // Far from any mesh: no path, no move.
    const Vector3 before = agent.transform().position();
    // The ground ends 20 m from the origin, so no mesh lies near this point.
    EXPECT_FALSE(agent.SetDestination({300, 0, 300}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathInvalid);
    Frames(30);
    EXPECT_LT(Vector3::Distance(agent.transform().position(), before), 0.3f);  // it only brakes
}

TEST_F(NavTest, AgentWalksUpTheRampAndNeverIntoTheWater) {
    GameObject& level = BuildYard();
    level.SetActive(true);
    NavMeshAgent& agent = MakeAgent("walker", {-8, 0, 17});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination(kPlatformTop));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    const auto track = Walk(agent, 40);
    // The ground is at height 0, so a height near 2 shows that the agent climbed and did not stop
    // beside the platform.
    EXPECT_NEAR(agent.transform().position().y, kPlatformTop.y, 0.3f);
    for (Vector3 p : track) {
        const bool inPool = std::abs(p.x - kPoolCenter.x) < kPoolHalf.x &&
                            std::abs(p.z - kPoolCenter.z) < kPoolHalf.z;
        EXPECT_FALSE(inPool) << "in the water at " << p.x << ", " << p.z;
    }
    // A point in the middle of the pool cannot be reached.
    ASSERT_TRUE(agent.SetDestination(kPoolCenter));
    // Only the status is asked here; the agent does not walk this second path.
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavTest, LinkReachesAPlatformNoRampLeadsTo) {
    GameObject& level = BuildYard();
    // The tower's top is at 1.5 + 1.5 = 3 m and its south face at z 12.5. The link starts at z
    // 11.8, 0.7 m in front of that face, and ends on the middle of the top.
    NavTest::Box(level, "tower", {-14, 1.5f, 14}, {3, 3, 3});
    GameObject& ladder = level.CreateChild("ladder");
    NavMeshLink& link = ladder.AddComponent<NavMeshLink>();
    link.startPoint = {-14, 0, 11.8f};
    link.endPoint = {-14, 3, 14};
    level.SetActive(true);
    NavMeshAgent& agent = MakeAgent("climber", {-14, 0, 8});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({-14, 3, 14}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    Walk(agent, 20);
    EXPECT_NEAR(agent.transform().position().y, 3.0f, 0.3f);
}

TEST_F(NavTest, AgentsPassingHeadOnKeepApart) {
    GameObject& level = BuildYard();
    level.SetActive(true);
    NavMeshAgent& a = MakeAgent("a", {-6, 0, -8});
    NavMeshAgent& b = MakeAgent("b", {6, 0, -8});
    Frames(1);
    // The two swap ends along the same line z = -8, so neither can arrive without getting round
    // the other.
    ASSERT_TRUE(a.SetDestination({6, 0, -8}));
    ASSERT_TRUE(b.SetDestination({-6, 0, -8}));
    float closest = 100;
    // Walk follows one agent and stops when its path ends; this loop samples the pair for all 600
    // frames, 10 seconds.
    for (int i = 0; i < 60 * 10; ++i) {
        Frames(1);
        closest = std::min(closest, Vector3::FlatDistance(a.transform().position(), b.transform().position()));
    }
    EXPECT_GT(closest, 0.6f);  // radii 0.4 each: they brush past, never through
    EXPECT_LT(Vector3::FlatDistance(a.transform().position(), {6, 0, -8}), 0.5f);
    EXPECT_LT(Vector3::FlatDistance(b.transform().position(), {-6, 0, -8}), 0.5f);
}

TEST_F(NavTest, SameRunGivesSamePositions) {
    auto run = [] {
        // Each run must start from an empty engine, or the second would meet the first one's level
        // and agents.
        Runtime::Reset();
        GameObject& level = BuildYard();
        level.SetActive(true);
        NavMeshAgent& a = MakeAgent("a", {-6, 0, -8});
        NavMeshAgent& b = MakeAgent("b", {6, 0, -8});
        Frames(1);
        // The goals are crosswise beyond the wall, so both agents need the same gap and their
        // avoidance is part of what must repeat.
        a.SetDestination({6, 0, 8});
        b.SetDestination({-6, 0, 8});
        Frames(300);
        return std::vector<Vector3>{a.transform().position(), b.transform().position()};
    };
    EXPECT_EQ(run(), run());
}

TEST_F(NavTest, TimeScaleZeroFreezesAgents) {
    GameObject& level = BuildYard();
    level.SetActive(true);
    NavMeshAgent& agent = MakeAgent("walker", {0, 0, -5});
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({10, 0, -5}));
    // Half a second of walking first, so that the freeze catches an agent under way on its 10 m
    // path.
    Frames(30);
    const Vector3 before = agent.transform().position();
    Time::timeScale = 0;
    Frames(60);
    EXPECT_EQ(agent.transform().position(), before);
    // The scale is static, shared state, so it is put back before the test ends.
    Time::timeScale = 1;
}

TEST_F(NavTest, EmptyLevelLogsAndAgentsStayPut) {
    // This level is active from its creation and has no colliders, so the surface finds nothing to
    // build from.
    GameObject& level = GameObject::Create("level");
    level.AddComponent<NavMeshSurface>();
    Frames(1);
    EXPECT_TRUE(Debug::Contains("Navigation mesh of level not built: no geometry"));
    NavMeshAgent& agent = MakeAgent("walker", {0, 0, 0});
    Frames(2);
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
}

}  // namespace
}  // namespace kage::testing
