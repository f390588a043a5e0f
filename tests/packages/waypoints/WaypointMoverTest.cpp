/*
 * Walks an agent along a path of points in a test yard and checks which point it heads for, where
 * it ends up and how its crawl changes speed and animation. Each test builds the yard, path and
 * walker, runs one frame, and then calls SetPath() followed by StartMove(). After that the walker
 * advances only while frames run, so the tests step through time and read currentPoint(), moving()
 * and the position. Positions are compared with slack, because the agent stops near a point and
 * not exactly on it.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"
#include "packages/waypoints/WaypointMover.h"
#include "tests/engine/nav/NavFixture.h"

namespace kage::testing {
namespace {

class WaypointTest : public NavTest {
  protected:
    // A path of points on the yard's south half, and a walker with agent, animator and mover.
    static PathManager& MakePath(std::initializer_list<Vector3> points, bool loop = false) {
        GameObject& o = GameObject::Create("path");
        int i = 0;
        // The points become children of the path object in list order. Their index from 0 is what
        // currentPoint() reports.
        for (Vector3 p : points) o.CreateChild("point" + std::to_string(i++)).transform().localPosition = p;
        PathManager& path = o.AddComponent<PathManager>();
        path.loop = loop;
        return path;
    }
    static WaypointMover& MakeWalker(Vector3 at) {
        NavMeshAgent& agent = MakeAgent("walker", at);
        agent.gameObject().AddComponent<Animator>();
        return agent.gameObject().AddComponent<WaypointMover>();
    }
};

TEST_F(WaypointTest, WalksThePointsInOrderAndSaysWhenItIsAtTheEnd) {
    BuildYard().SetActive(true);
    PathManager& path = MakePath({{0, 0, -5}, {8, 0, -5}, {8, 0, -12}});
    WaypointMover& mover = MakeWalker({-5, 0, -5});
    int ends = 0;
    mover.onPathEnd.Add([&ends] { ++ends; });
    Frames(1);
    mover.SetPath(path);
    mover.StartMove();
    std::vector<int> visited;
    // The frame limit makes a walker that never arrives fail the checks below instead of looping
    // for good.
    for (int i = 0; i < 60 * 20 && mover.moving(); ++i) {
        Frames(1);
        // Keeps one entry per change of target, so many frames on the way to a point count once,
        // and a skipped or repeated point would show in the list.
        if (visited.empty() || visited.back() != mover.currentPoint()) visited.push_back(mover.currentPoint());
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ends, 1);
    EXPECT_LT(Vector3::FlatDistance(mover.transform().position(), {8, 0, -12}), 0.6f);
}

TEST_F(WaypointTest, ResumingWalksOnToThePointItBrokeOffForAndStartingGoesBackToTheFirst) {
    BuildYard().SetActive(true);
    PathManager& path = MakePath({{0, 0, -5}, {8, 0, -5}, {8, 0, -12}});
    WaypointMover& mover = MakeWalker({-1, 0, -5});
    Frames(1);
    mover.SetPath(path);
    mover.StartMove();
    // Stops as soon as the walker turns to the last point, so Stop() comes in the middle of a leg.
    for (int i = 0; i < 60 * 20 && mover.currentPoint() < 2; ++i) Frames(1);
    ASSERT_EQ(mover.currentPoint(), 2);
    mover.Stop();
    mover.ResumeMove();
    EXPECT_TRUE(mover.moving());
    EXPECT_EQ(mover.currentPoint(), 2);
    // The index alone is not enough: resuming must also give the agent its destination again.
    EXPECT_LT(Vector3::FlatDistance(mover.GetComponent<NavMeshAgent>()->destination(), {8, 0, -12}), 0.05f);
    mover.Stop();
    mover.StartMove();
    EXPECT_EQ(mover.currentPoint(), 0);
    EXPECT_LT(Vector3::FlatDistance(mover.GetComponent<NavMeshAgent>()->destination(), {0, 0, -5}), 0.05f);
}

TEST_F(WaypointTest, SomeoneStandingOnAPointHoldsTheWalkerOffItOnlyForAMoment) {
    BuildYard().SetActive(true);
    PathManager& path = MakePath({{0, 0, -5}, {6, 0, -5}, {6, 0, -11}});
    // Stands exactly on the middle point, so the walker cannot reach it and has to move on from
    // nearby.
    MakeAgent("bystander", {6, 0, -5});
    WaypointMover& mover = MakeWalker({-2, 0, -5});
    int ends = 0;
    mover.onPathEnd.Add([&ends] { ++ends; });
    Frames(1);
    mover.SetPath(path);
    mover.StartMove();
    // The route is 14 m, under 5 s at 3 m/s, which leaves ample time for the wait at the occupied
    // point.
    Seconds(20);
    EXPECT_EQ(ends, 1) << "still heading for point " << mover.currentPoint();
    EXPECT_LT(Vector3::FlatDistance(mover.transform().position(), {6, 0, -11}), 0.6f);
}

TEST_F(WaypointTest, ALoopingPathStartsOverAfterItsLastPoint) {
    BuildYard().SetActive(true);
    PathManager& path = MakePath({{0, 0, -5}, {4, 0, -5}}, true);
    WaypointMover& mover = MakeWalker({0, 0, -6});
    Frames(1);
    mover.SetPath(path);
    mover.StartMove();
    int wraps = 0;
    int last = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        // With two points, a change of target from 1 back to 0 is one completed round.
        if (last == 1 && mover.currentPoint() == 0) ++wraps;
        last = mover.currentPoint();
    }
    // A round is 8 m, about 2.7 s at 3 m/s. Twelve seconds would fit about four, so two leaves
    // room for turning and braking.
    EXPECT_GE(wraps, 2);
    EXPECT_TRUE(mover.moving());
}

TEST_F(WaypointTest, CrawlHaltsThenSlowsAndHappensOnce) {
    BuildYard().SetActive(true);
    PathManager& path = MakePath({{15, 0, -5}});
    WaypointMover& mover = MakeWalker({-10, 0, -5});
    Animator& animator = *mover.gameObject().GetComponent<Animator>();
    Frames(1);
    mover.SetPath(path);
    mover.StartMove();
    Seconds(1);
    mover.StartCrawl();
    // Consuming the trigger also clears it, so the check after the second hit can tell whether it
    // was set again.
    EXPECT_TRUE(animator.ConsumeTrigger(WaypointMover::kHitTrigger));
    Seconds(0.3f);  // braking
    // Taken 0.3 s after the hit, once the walker has braked. The later distances are measured from
    // here.
    const Vector3 halted = mover.transform().position();
    Seconds(0.6f);
    // 0.9 s after the hit the walker has halted, but its speed value and animation have not
    // changed yet.
    EXPECT_FLOAT_EQ(mover.speed, 3.0f);
    EXPECT_FALSE(animator.GetBool(WaypointMover::kCrawlBool));
    Seconds(0.2f);  // past one second
    EXPECT_FLOAT_EQ(mover.speed, WaypointMover::kCrawlSpeed);
    EXPECT_TRUE(animator.GetBool(WaypointMover::kCrawlBool));
    Seconds(1.3f);  // 2.4 s after the hit: still halted
    EXPECT_LT(Vector3::FlatDistance(mover.transform().position(), halted), 0.25f);
    mover.StartCrawl();  // a second hit changes nothing
    EXPECT_FALSE(animator.GetTrigger(WaypointMover::kHitTrigger));
    Seconds(2);
    const float walked = Vector3::FlatDistance(mover.transform().position(), halted);
    // 4.4 s after the hit the walker must have set off again, so the second hit did not restart
    // the halt. Two seconds at 3 m/s would have covered 6 m.
    EXPECT_GT(walked, 0.6f);
    EXPECT_LT(walked, 1.6f);  // crawling, not walking at 3 m/s
}

TEST_F(WaypointTest, StopEndsTheCrawlAndStandsTheAgentStill) {
    BuildYard().SetActive(true);
    PathManager& path = MakePath({{15, 0, -5}});
    WaypointMover& mover = MakeWalker({-10, 0, -5});
    Frames(1);
    mover.SetPath(path);
    mover.StartMove();
    Seconds(1);
    mover.StartCrawl();
    // Called straight after the hit, before the one second at which the crawl would set the lower
    // speed.
    mover.Stop();
    Seconds(0.5f);
    const Vector3 stopped = mover.transform().position();
    // 3.5 s after the hit in total, long enough for a crawl that was still pending to have shown
    // itself.
    Seconds(3);
    EXPECT_FLOAT_EQ(mover.speed, 3.0f);  // the slow-down never came
    EXPECT_FALSE(mover.moving());
    EXPECT_LT(Vector3::FlatDistance(mover.transform().position(), stopped), 0.01f);
}

}  // namespace
}  // namespace kage::testing
