#include <gtest/gtest.h>

#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/HumanoidClips.h"
#include "packages/character/Sight.h"
#include "packages/waypoints/PathManager.h"
#include "packages/waypoints/WaypointMover.h"
#include "tests/packages/character/FighterFixture.h"

namespace kage::testing {
namespace {

using content::kBanditBowTemplate;
using content::kBanditSwordTemplate;
using content::kCompanionTemplate;

class AIControllerTest : public FighterTest {
  protected:
    void SetUp() override {
        FighterTest::SetUp();
        BuildYard().SetActive(true);
    }

    // Four fighters round a stand-in that walks east, then back: every position twice a
    // second and the stand-in's health.
    static std::vector<Vector3> Fight() {
        // Both fights of a comparison must begin alike, so the runtime is reset and the templates
        // and yard are set up again before any fighter is made.
        Runtime::Reset();
        content::RegisterFighterTemplates();
        BuildYard().SetActive(true);
        std::vector<AIController*> fighters = {
            &Make(kBanditSwordTemplate, {-6, 0, -8}, 90),
            &Make(content::kBanditAxeTemplate, {6, 0, -8}, -90),
            &Make(kBanditBowTemplate, {0, 0, -18}),
            &Make(kCompanionTemplate, {0, 0, -4})};
        GameObject& hero = StandIn({0, 0, -6});
        std::vector<Vector3> track;
        for (int i = 0; i < 60 * 10; ++i) {
            hero.transform().Translate({i < 300 ? 1.0f / 60 : -1.0f / 60, 0, 0});
            Frames(1);
            // Samples are taken at frames 0, 30, 60 and so on to 570, which makes 20 samples of
            // five entries, 100 in all.
            if (i % 30 == 0) {
                for (AIController* f : fighters) track.push_back(f->transform().position());
                // Health is stored as the x of a vector so that one list holds everything to
                // compare; it is the last entry of each sample.
                track.push_back({static_cast<float>(Health(hero).currentHealth), 0, 0});
            }
        }
        return track;
    }
};

TEST_F(AIControllerTest, SeesThenChasesAndLosesTheTargetOnlyBeyondTheLoseDistance) {
    AIController& bandit = Make(kBanditSwordTemplate, {-15, 0, -15}, 90);  // faces +x
    GameObject& hero = StandIn({-15, 0, -25});                             // 10 m off to its side
    Seconds(1);
    EXPECT_EQ(bandit.state(), AIState::Idle);
    hero.transform().SetPosition({-5, 0, -15});  // 10 m ahead: seen
    // At 60 frames a second a look comes every 6 frames, so 7 are sure to include one.
    Frames(7);  // it looks round ten times a second
    EXPECT_EQ(bandit.state(), AIState::Alerted);
    EXPECT_EQ(bandit.target(), &hero);
    EXPECT_TRUE(RunUntil([&] { return bandit.state() == AIState::Chase; }, 1));
    // Further than it can see (15), nearer than the lose distance (18): the chase goes on.
    hero.transform().SetPosition({bandit.transform().position().x + 17, 0, -15});
    Seconds(0.5f);
    EXPECT_EQ(bandit.state(), AIState::Chase);
    // Offset from where the bandit is now, since it has moved during the chase. The 19 m along x
    // alone is already beyond the lose distance of 18.
    hero.transform().SetPosition({bandit.transform().position().x + 19, 0, -3});
    Frames(2);
    EXPECT_EQ(bandit.state(), AIState::Idle);
    EXPECT_EQ(bandit.target(), nullptr);
    // The guard walks back to its post and faces as it was set.
    hero.transform().SetPosition({18, 0, 18});  // beyond the wall
    const auto& agent = *bandit.gameObject().GetComponent<NavMeshAgent>();
    const Vector3 post{-15, 0, -15};
    // Both conditions are needed: the agent may have no path before it sets off, and it may pass
    // near the post while still walking.
    EXPECT_TRUE(RunUntil([&] { return !agent.hasPath() && Vector3::FlatDistance(bandit.transform().position(), post) < 0.6f; }, 15));
    Seconds(0.5f);
    EXPECT_EQ(bandit.state(), AIState::Idle);
    EXPECT_NEAR(bandit.transform().forward().x, 1, 0.01f);
}

TEST_F(AIControllerTest, APatrolStopsForATargetAndWalksOnOnceItIsLost) {
    GameObject& route = GameObject::Create("route");
    // The two points lie 20 m apart on the line z = -5, and the bandit starts 2 m short of the
    // first one.
    route.CreateChild("a").transform().localPosition = {-10, 0, -5};
    route.CreateChild("b").transform().localPosition = {10, 0, -5};
    route.AddComponent<PathManager>().loop = true;
    AIController& bandit = Make(kBanditSwordTemplate, {-12, 0, -5}, 90);
    auto& mover = *bandit.gameObject().GetComponent<WaypointMover>();
    mover.SetPath(*route.GetComponent<PathManager>());
    GameObject& hero = StandIn({18, 0, 18});  // beyond the wall
    Seconds(3);
    EXPECT_EQ(bandit.state(), AIState::Patrol);
    EXPECT_TRUE(mover.moving());
    // More than 4 m from its start at x = -12, so it has passed the first point and is on its way
    // to the second.
    EXPECT_GT(bandit.transform().position().x, -8);
    // Placed 8 m straight ahead, whichever way the patrol has turned the bandit by now.
    hero.transform().SetPosition(bandit.transform().position() + bandit.transform().forward() * 8);
    Seconds(0.2f);
    EXPECT_EQ(bandit.state(), AIState::Alerted);
    EXPECT_FALSE(mover.moving());
    hero.transform().SetPosition({18, 0, 18});  // more than 22 m away, behind the wall
    // The mover was stopped by the alert, so it must be started again when the target is lost, not
    // just the state restored.
    Seconds(1);
    EXPECT_EQ(bandit.state(), AIState::Patrol);
    EXPECT_TRUE(mover.moving());
}

TEST_F(AIControllerTest, AZombiesLandedGrabHoldsItsTarget) {
    Make(content::kZombieTemplate, {0, 0, -10});
    GameObject& hero = StandIn({0, 0, -9});
    // The first loss of health marks the moment the grab lands; the hold is checked in that same
    // frame.
    ASSERT_TRUE(RunUntil([&] { return Health(hero).currentHealth < 100; }, 4));
    EXPECT_TRUE(hero.GetComponent<Posture>()->held());
    Seconds(1.3f);
    hero.transform().SetPosition({0, 0, -3});  // out of its reach, so no new grab
    // By now at least 1.8 s have passed since the grab landed, and the hold must have run out.
    Seconds(0.5f);
    EXPECT_FALSE(hero.GetComponent<Posture>()->held());
}

TEST_F(AIControllerTest, ChaseCatchesUpWithAFleeingTarget) {
    AIController& bandit = Make(kBanditSwordTemplate, {-18, 0, -5}, 90);
    GameObject& hero = StandIn({-12, 0, -5});
    // A start value larger than the distances met here, so the first measured one replaces it.
    float closest = 100;
    // The gap is 6 m and closes at 4 - 2 = 2 m/s, so about 3 s of chase are enough; 8 s leave room
    // for noticing the target and for the alert.
    for (int i = 0; i < 60 * 8; ++i) {
        hero.transform().Translate({2.0f / 60, 0, 0});  // flees at 2 m/s, the bandit runs at 4
        Frames(1);
        // Distances count only while it chases or attacks, so the check cannot be met by how near
        // the two stood before.
        if (bandit.state() == AIState::Chase || bandit.state() == AIState::Attack)
            closest = std::min(closest, Flat(bandit.gameObject(), hero));
    }
    EXPECT_LE(closest, bandit.attack.reach);
}

// The stand-in waits in front of an idle bandit; once the swing has started (after the
// wind-up) it either stays, steps back out of reach or sidesteps out of the arc. Only the
// one that stayed is hurt when the "Hit" moment comes.
TEST_F(AIControllerTest, TheBlowLandsAtTheHitMomentOnlyOnATargetStillInReachAndArc) {
    // The step is an offset from (0, 0, -8.8), which is 1.2 m ahead of the bandit's start.
    // Stepping back makes that 2.7 m; the sidestep ends at (1.6, 0, -10), level with the bandit
    // and 90 degrees off its facing.
    struct Case { const char* name; Vector3 step; int damage; };
    for (const Case& c : {Case{"stays", {0, 0, 0}, 15}, Case{"steps back", {0, 0, 1.5f}, 0},
                          Case{"sidesteps", {1.6f, 0, -1.2f}, 0}}) {
        // Each case begins with a new yard and full health, so damage from the case before cannot
        // count.
        Runtime::Reset();
        content::RegisterFighterTemplates();
        BuildYard().SetActive(true);
        AIController& bandit = Make(kBanditSwordTemplate, {0, 0, -10});  // faces +z
        GameObject& hero = StandIn({0, 0, -8.8f});
        auto& anim = *bandit.gameObject().GetComponent<Animator>();
        bool hitCame = false;
        double attackStart = -1;
        // The flag is only ever set, never cleared, so other animation events that follow do not
        // hide the hit.
        anim.onAnimationEvent.Add([&](const AnimationEvent& e) { hitCame |= e.name == HumanoidClips::kHitEvent; });
        ASSERT_TRUE(RunUntil([&] { return bandit.state() == AIState::Attack; }, 3)) << c.name;
        // The clock starts when the state changes, before the attack animation plays; the
        // difference checked below is the wind-up.
        attackStart = Time::time;
        ASSERT_TRUE(RunUntil([&] { return anim.currentState().find("Attack") != std::string::npos; }, 2));
        // The swing starts no sooner than the wind-up the player has to read it.
        EXPECT_GE(Time::time - attackStart, bandit.attack.windupSeconds - 0.02);
        EXPECT_EQ(Health(hero).currentHealth, 100) << c.name;
        // The move comes after the swing has begun and before its hit event, so a reach and arc
        // test made at the start of the swing would give the wrong damage.
        hero.transform().Translate(c.step);
        ASSERT_TRUE(RunUntil([&] { return hitCame; }, 2)) << c.name;
        EXPECT_EQ(100 - Health(hero).currentHealth, c.damage) << c.name;
    }
}

TEST_F(AIControllerTest, DeathIsRaisedOncePlaysDeathAndStopsTheBody) {
    AIController& bandit = Make(kBanditSwordTemplate, {0, 0, -10});
    GameObject& hero = StandIn({0, 0, -4});
    int deaths = 0;
    Health(bandit).onDead.Add([&](GameObject& o) { EXPECT_EQ(&o, &bandit.gameObject()); ++deaths; });
    // The bandit must be on the move first, or standing still after death would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return bandit.state() == AIState::Chase; }, 2));
    Damage blow;
    blow.value = 200;
    blow.sender = hero;
    Health(bandit).TakeDamage(blow);
    // The second blow and the Kill fall in the same frame as the first blow, yet onDead may be
    // raised only once.
    Health(bandit).TakeDamage(blow);
    Health(bandit).Kill();
    auto& anim = *bandit.gameObject().GetComponent<Animator>();
    // Read before any frame runs, while the trigger is still waiting for the animator.
    EXPECT_TRUE(anim.GetTrigger("Death"));
    EXPECT_EQ(bandit.state(), AIState::Dead);
    // The body may drift less than 5 cm from here in the next two seconds, although it was chasing
    // when it died.
    const Vector3 at = bandit.transform().position();
    Seconds(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(anim.currentState(), "Death");
    EXPECT_EQ(bandit.state(), AIState::Dead);
    EXPECT_FALSE(bandit.gameObject().GetComponent<NavMeshAgent>()->enabled());
    EXPECT_LT(Vector3::Distance(at, bandit.transform().position()), 0.05f);
    EXPECT_EQ(Health(hero).currentHealth, 100);
}

TEST_F(AIControllerTest, ASleeperSensesNothingUntilWokenOrHurt) {
    AIController& sleeper = Make(kBanditSwordTemplate, {0, 0, -10});
    sleeper.SetSleeping(true);
    AIController& other = Make(kBanditSwordTemplate, {10, 0, -10});
    other.SetSleeping(true);
    GameObject& hero = StandIn({0, 0, -6});
    Seconds(2);
    EXPECT_EQ(sleeper.state(), AIState::Sleeping);
    sleeper.Wake();
    Frames(7);
    EXPECT_EQ(sleeper.state(), AIState::Alerted);
    Damage blow;
    blow.value = 10;
    blow.sender = hero;
    Health(other).TakeDamage(blow);
    // A blow wakes the sleeper inside TakeDamage, with no frame in between. It then goes on to
    // chase without a call to Wake.
    EXPECT_EQ(other.state(), AIState::Hit);
    EXPECT_TRUE(RunUntil([&] { return other.state() == AIState::Chase; }, 1));
}

TEST_F(AIControllerTest, BlowsMakeAFighterReelUnlessAGiantTakesALightOne) {
    struct Case { std::string_view name; bool heavy; AIState after; };
    for (const Case& c : {Case{kBanditSwordTemplate, false, AIState::Hit},
                          Case{content::kGiantTemplate, false, AIState::Alerted},
                          Case{content::kGiantTemplate, true, AIState::Hit}}) {
        AIController& ai = Make(c.name, {0, 0, -10}, 180);  // faces away from the stand-in
        GameObject& hero = StandIn({0, 0, -2});
        Frames(1);
        Damage blow;
        blow.value = 10;
        blow.heavy = c.heavy;
        blow.sender = hero;
        Health(ai).TakeDamage(blow);
        // A giant shrugs off a light blow but still notices who dealt it: it goes to Alerted
        // instead of Hit, with the same target.
        EXPECT_EQ(ai.state(), c.after) << c.name << (c.heavy ? " heavy" : " light");
        EXPECT_EQ(ai.target(), &hero);
        // Both are removed and a frame is run, so the next fighter does not meet the ones from
        // this case.
        Destroy(ai.gameObject());
        Destroy(hero);
        Frames(1);
    }
}

TEST_F(AIControllerTest, ANoiseAlertsTheAwakeEnemiesWithinItsRadius) {
    // Both face away from a stand-in hidden behind the wall.
    AIController& near = Make(kBanditSwordTemplate, {-5, 0, -6}, 180);
    AIController& far = Make(kBanditSwordTemplate, {10, 0, -18}, 180);
    AIController& asleep = Make(kBanditSwordTemplate, {-3, 0, -6}, 180);
    asleep.SetSleeping(true);
    StandIn({-4, 0, 6});
    Frames(2);
    // The noise is about 4.1 m from both near and asleep, and about 21 m from far. With a radius
    // of 8, distance rules out far, and only sleep keeps the third one quiet.
    AIController::MakeNoise({-4, 0, -2}, 8);
    EXPECT_EQ(near.state(), AIState::Alerted);
    EXPECT_EQ(far.state(), AIState::Idle);
    EXPECT_EQ(asleep.state(), AIState::Sleeping);
    // It turns to the noise, walks there, finds nobody and goes back to idling.
    ASSERT_TRUE(RunUntil([&] { return near.state() != AIState::Alerted; }, 10));
    EXPECT_EQ(near.state(), AIState::Idle);
    EXPECT_LT(Vector3::FlatDistance(near.transform().position(), {-4, 0, -2}), 1.2f);
}

TEST_F(AIControllerTest, AnArcherKeepsItsDistanceAndItsArrowsLand) {
    AIController& archer = Make(kBanditBowTemplate, {-10, 0, -10}, 90);
    GameObject& hero = StandIn({2, 0, -10});
    ASSERT_TRUE(RunUntil([&] { return Health(hero).currentHealth < 100; }, 8));
    // The wait ends on the first frame with damage, so exactly one arrow's worth must be missing.
    EXPECT_EQ(Health(hero).currentHealth, 100 - archer.attack.damage);
    EXPECT_GE(Flat(archer.gameObject(), hero), archer.attack.keepDistance);
    // Too close: it backs off before it shoots again.
    hero.transform().SetPosition(archer.transform().position() + Vector3{3, 0, 0});
    Seconds(1.5f);
    // It was put 3 m away, so the gap must have grown by at least half again.
    EXPECT_GT(Flat(archer.gameObject(), hero), 4.5f);
}

TEST_F(AIControllerTest, ACompanionFollowsTheHeroThenFightsEnemiesNearIt) {
    AIController& companion = Make(kCompanionTemplate, {-17, 0, -5});
    GameObject& hero = StandIn({-15, 0, -5});
    // Six seconds at 3 m/s carry the hero 18 m, from x = -15 to x = 3.
    for (int i = 0; i < 60 * 6; ++i) {
        hero.transform().Translate({3.0f / 60, 0, 0});
        Frames(1);
    }
    Seconds(2);
    EXPECT_EQ(companion.state(), AIState::Follow);
    EXPECT_LE(Flat(companion.gameObject(), hero), companion.followDistance + 1.0f);
    AIController& bandit = Make(kBanditSwordTemplate, {10, 0, -5}, 90);  // 7 m from the hero, facing away
    // The sleeping bandit starts nothing, so the fight must come from the companion.
    bandit.SetSleeping(true);
    ASSERT_TRUE(RunUntil([&] { return Health(bandit).currentHealth < 100; }, 10));
    EXPECT_EQ(companion.target(), &bandit.gameObject());
    Health(bandit).Kill();
    // With its enemy dead, the companion returns to following within two frames.
    Frames(2);
    EXPECT_EQ(companion.state(), AIState::Follow);
}

TEST_F(AIControllerTest, TheSameFramesGiveTheSameFight) {
    const std::vector<Vector3> first = Fight();
    const std::vector<Vector3> second = Fight();
    ASSERT_EQ(first.size(), second.size());
    // The comparison is exact, with no tolerance. In a failure message, i / 5 is the sample and i
    // % 5 the entry: 7 means the second sample and the bow bandit.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
    EXPECT_LT(first.back().x, 100);  // there was a fight: the hero was hurt
}

}  // namespace
}  // namespace kage::testing
