/*
 * Checks whom the hero's lock-on picks, how it moves between targets and when it lets go. The
 * fixture builds ground and hero and writes both lock events into one log, so a test can check
 * their order as well as their number. Dummies are added by the tests, which then run frames
 * before asking for a lock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packages/character/LockOn.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

class LockOnTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        Ground();
        hero = &Hero();
        lockOn = hero->GetComponent<LockOn>();
        // The listeners capture the fixture itself, so log must live as long as the hero can still
        // raise events.
        lockOn->onLockOn.Add([this](GameObject& t) { log.push_back("on " + t.name); });
        lockOn->onLockOff.Add([this](GameObject& t) { log.push_back("off " + t.name); });
    }
    GameObject* hero = nullptr;
    LockOn* lockOn = nullptr;
    std::vector<std::string> log;
};

TEST_F(LockOnTest, PicksTheBestInViewSwitchesAndReleases) {
    Dummy("ahead", {0, 0, 8});
    Dummy("right", {5, 0, 5});  // 45 degrees right, 7 m
    Dummy("behind", {0, 0, -3});
    Dummy("far", {0, 0, 24});
    Dummy("walled", {-4, 0, 4});
    // Stands half-way between the hero and "walled", across the line from (0, 0) to (-4, 4), and
    // leaves the other dummies in plain view.
    Block("wall", {-2, 1.5f, 2}, {0.3f, 3, 3});
    Frames(2);
    const auto seen = lockOn->Candidates();
    // Three of the five drop out: one is behind the hero, one is 24 m away and one is hidden by
    // the wall. "ahead" comes first at 8 m although "right" is nearer at about 7.1 m, so distance
    // alone does not set the order.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]->name, "ahead");
    EXPECT_EQ(seen[1]->name, "right");

    InputOf(*hero).Press(HeroButton::LockOn);
    Frames(1);
    ASSERT_NE(lockOn->target(), nullptr);
    EXPECT_TRUE(lockOn->Switch(+1));
    EXPECT_FALSE(lockOn->Switch(+1)) << "nothing further right";
    EXPECT_TRUE(lockOn->Switch(-1));
    // The same button locks and releases, depending on whether there is a target.
    InputOf(*hero).Press(HeroButton::LockOn);
    Frames(1);
    EXPECT_EQ(lockOn->target(), nullptr);
    // A switch reports the old target's release before the new lock, and the refused switch leaves
    // no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"on ahead", "off ahead", "on right", "off right",
                                             "on ahead", "off ahead"}));
}

TEST_F(LockOnTest, KeepsTheTargetUntilItDiesOrGetsAway) {
    HealthController& a = Dummy("a", {0, 0, 6});
    Frames(2);
    ASSERT_TRUE(lockOn->Lock());
    MotorOf(*hero).FaceDirection({1, 0, 0});  // looking away keeps the lock
    Frames(30);
    EXPECT_EQ(lockOn->target(), &a.gameObject());
    EXPECT_GT(hero->transform().forward().z, 0.99f) << "the hero turns to its target";
    a.Kill();
    // The lock notices a death or a distance when a frame runs, not inside Kill or the move.
    Frames(1);
    EXPECT_EQ(lockOn->target(), nullptr);
    EXPECT_FALSE(lockOn->Lock()) << "the dead are not picked";

    HealthController& b = Dummy("b", {0, 0, 10});
    Frames(2);
    ASSERT_TRUE(lockOn->Lock());
    b.transform().localPosition = {0, 0, 26};
    Frames(1);
    EXPECT_EQ(lockOn->target(), nullptr);
    EXPECT_EQ(log.back(), "off b");
}

}  // namespace
}  // namespace kage::testing
