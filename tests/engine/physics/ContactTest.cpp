#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace kage {
namespace {

using testing::Journal;
using testing::PhysicsTest;
using testing::Shape;
using Lines = std::vector<std::string>;

// ---- a collider passing through a volume ----

struct PassCase {
    const char* label;
    Shape mover;
    bool moverTrigger;
    Vector3 moverEuler;
    Shape volume;
    bool volumeTrigger;
};

class PassThroughTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// The volume is its unit shape scaled by 4 at the origin (a 4 m box, a 2 m sphere, a capsule
// 2 m wide and 8 m tall); the mover walks along x through it.
TEST_P(PassThroughTest, EntersOnceStaysSilentInsideAndExitsOnce) {
    const PassCase& c = GetParam();
    GameObject& volume = Make("volume", c.volume, {0, 0, 0}, c.volumeTrigger);
    volume.transform().localScale = {4, 4, 4};
    GameObject& mover = Make("mover", c.mover, {-6, 0, 0}, c.moverTrigger);
    mover.transform().localRotation =
        Quaternion::Euler(c.moverEuler.x, c.moverEuler.y, c.moverEuler.z);
    auto walkTo = [&](float x, int steps) {
        mover.transform().localPosition = {x, 0, 0};
        for (int i = 0; i < steps; ++i) Step();
    };

    walkTo(-6, 3);
    walkTo(-3.5f, 3);
    EXPECT_EQ(TakeJournal(), Lines{});

    walkTo(-2.3f, 1);
    EXPECT_EQ(TakeJournal(), (Lines{"volume:TriggerEnter:mover", "mover:TriggerEnter:volume"}));

    walkTo(-1, 2);
    walkTo(0, 10);
    walkTo(2.3f, 2);
    EXPECT_EQ(TakeJournal(), Lines{});

    walkTo(6, 1);
    EXPECT_EQ(TakeJournal(), (Lines{"volume:TriggerExit:mover", "mover:TriggerExit:volume"}));
    walkTo(7, 5);
    EXPECT_EQ(TakeJournal(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PassThroughTest,
    ::testing::Values(
        PassCase{"SphereIntoBoxTrigger", Shape::Sphere, false, {}, Shape::Box, true},
        PassCase{"UprightCapsuleIntoBoxTrigger", Shape::Capsule, false, {}, Shape::Box, true},
        PassCase{"LyingCapsuleIntoSphereTrigger",
                 Shape::Capsule,
                 false,
                 {0, 0, 90},
                 Shape::Sphere,
                 true},
        PassCase{"TurnedBoxTriggerIntoSolidBox", Shape::Box, true, {0, 45, 0}, Shape::Box, false},
        PassCase{"SphereTriggerIntoCapsuleTrigger", Shape::Sphere, true, {}, Shape::Capsule, true}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- leaving the world while touching ----

enum class Removal { Deactivate, Disable, Destroy };

struct RemovalCase {
    const char* label;
    const char* target;  // "volume" or "mover"
    Removal how;
};

class RemovalTest : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, EndsTheContactForBothSidesOnceAndRestoringEntersAgain) {
    const RemovalCase& c = GetParam();
    Make("volume", Shape::Box, {0, 0, 0}, true).transform().localScale = {4, 4, 4};
    Make("mover", Shape::Sphere, {0, 0, 0});
    Step();
    ASSERT_EQ(TakeJournal(), (Lines{"volume:TriggerEnter:mover", "mover:TriggerEnter:volume"}));

    GameObject& target = *GameObject::Find(c.target);
    Collider& collider = *target.GetComponent<Collider>();
    if (c.how == Removal::Deactivate) target.SetActive(false);
    if (c.how == Removal::Disable) collider.SetEnabled(false);
    if (c.how == Removal::Destroy) Destroy(target);
    Frames(1);  // a destroy happens at the end of the frame
    EXPECT_EQ(TakeJournal(), (Lines{"volume:TriggerExit:mover", "mover:TriggerExit:volume"}));
    Frames(6);
    EXPECT_EQ(TakeJournal(), Lines{});

    if (c.how == Removal::Destroy) return;
    if (c.how == Removal::Deactivate) target.SetActive(true);
    if (c.how == Removal::Disable) collider.SetEnabled(true);
    Step();
    // Back in the world the target is the newer side, which changes who hears first.
    Lines again = TakeJournal();
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, (Lines{"mover:TriggerEnter:volume", "volume:TriggerEnter:mover"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalTest,
    ::testing::Values(RemovalCase{"DeactivateTrigger", "volume", Removal::Deactivate},
                      RemovalCase{"DisableTriggerCollider", "volume", Removal::Disable},
                      RemovalCase{"DestroyTrigger", "volume", Removal::Destroy},
                      RemovalCase{"DeactivateVisitor", "mover", Removal::Deactivate},
                      RemovalCase{"DestroyVisitor", "mover", Removal::Destroy}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- listeners that change the scene from inside an enter ----

enum class Reaction { DestroyOther, DeactivateOther, DestroySelf, DeactivateSelf };

class Reactor : public Behaviour {
  public:
    explicit Reactor(Reaction r) : reaction(r) {}
    void OnTriggerEnter(Collider& other) override {
        if (reaction == Reaction::DestroyOther) Destroy(other.gameObject());
        if (reaction == Reaction::DeactivateOther) other.gameObject().SetActive(false);
        if (reaction == Reaction::DestroySelf) Destroy(gameObject());
        if (reaction == Reaction::DeactivateSelf) gameObject().SetActive(false);
    }
    Reaction reaction;
};

struct ReactionCase {
    const char* label;
    Reaction reaction;
    Lines heard;  // by both visitors' and the pickup's probes, over the enter step and the frame
                  // after
};

class ReactionTest : public PhysicsTest, public ::testing::WithParamInterface<ReactionCase> {};

// A pickup trigger that two visitors enter in the same step. A destroy waits for the end of
// the frame, so everyone hears the enters first; a deactivation ends the contacts at once, so
// a side that was not yet told of an enter hears nothing at all.
TEST_P(ReactionTest, ListenerChangingTheSceneInsideAnEnterLeavesConsistentEvents) {
    const ReactionCase& c = GetParam();
    GameObject& pickup = Make("pickup", Shape::Box, {0, 0, 0}, true);
    pickup.transform().localScale = {4, 4, 4};
    pickup.AddComponent<Reactor>(c.reaction);
    Make("first", Shape::Sphere, {-1, 0, 0});
    Make("second", Shape::Sphere, {1, 0, 0});

    Step();
    Frames(1);
    EXPECT_EQ(TakeJournal(), c.heard);
    Frames(10);
    EXPECT_EQ(TakeJournal(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, ReactionTest,
    ::testing::Values(ReactionCase{"DestroyOther",
                                   Reaction::DestroyOther,
                                   {"pickup:TriggerEnter:first", "first:TriggerEnter:pickup",
                                    "pickup:TriggerEnter:second", "second:TriggerEnter:pickup",
                                    "pickup:TriggerExit:first", "first:TriggerExit:pickup",
                                    "pickup:TriggerExit:second", "second:TriggerExit:pickup"}},
                      ReactionCase{"DeactivateOther",
                                   Reaction::DeactivateOther,
                                   {"pickup:TriggerEnter:first", "pickup:TriggerExit:first",
                                    "pickup:TriggerEnter:second", "pickup:TriggerExit:second"}},
                      ReactionCase{"DestroySelf",
                                   Reaction::DestroySelf,
                                   {"pickup:TriggerEnter:first", "first:TriggerEnter:pickup",
                                    "pickup:TriggerEnter:second", "second:TriggerEnter:pickup",
                                    "pickup:TriggerExit:first", "first:TriggerExit:pickup",
                                    "pickup:TriggerExit:second", "second:TriggerExit:pickup"}},
                      ReactionCase{"DeactivateSelf",
                                   Reaction::DeactivateSelf,
                                   {"pickup:TriggerEnter:first", "pickup:TriggerExit:first"}}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- solid contacts ----

TEST_F(PhysicsTest, SolidBoxesRaiseCollisionEnterWithTheOtherSideThenExitOnce) {
    GameObject& left = Make("left", Shape::Box, {0, 0, 0});
    GameObject& right = Make("right", Shape::Box, {3, 0, 0});
    Step();
    EXPECT_EQ(TakeJournal(), Lines{});

    right.transform().localPosition = {0.9f, 0, 0};
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"left:CollisionEnter:right", "right:CollisionEnter:left"}));
    const Collision& seenByLeft = left.GetComponent<testing::ContactProbe>()->last;
    const Collision& seenByRight = right.GetComponent<testing::ContactProbe>()->last;
    EXPECT_EQ(seenByLeft.collider, right.GetComponent<Collider>());
    EXPECT_EQ(seenByRight.gameObject, &left);
    // Each normal points from the other box towards the one that hears it.
    EXPECT_NEAR(seenByLeft.normal.x, -1, 1e-4);
    EXPECT_NEAR(seenByRight.normal.x, 1, 1e-4);
    EXPECT_GE(seenByLeft.point.x, 0.4f - 1e-3f);
    EXPECT_LE(seenByLeft.point.x, 0.5f + 1e-3f);

    Frames(10);
    EXPECT_EQ(TakeJournal(), Lines{});
    right.transform().localPosition = {3, 0, 0};
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"left:CollisionExit:right", "right:CollisionExit:left"}));
}

// Colliders nobody moves are not tested again: their contacts last as the last test left
// them, and the next move of either side is tested at the next step, also one that leaves
// their boxes overlapping (only the shapes tell the sphere has left the box's corner).
TEST_F(PhysicsTest, RestingContactsLastUntilEitherSideMoves) {
    GameObject& post = Make("post", Shape::Box, {0, 0, 0});
    GameObject& zone = Make("zone", Shape::Sphere, {0.9f, 0, 0}, true);
    Step();
    ASSERT_EQ(TakeJournal(), (Lines{"post:TriggerEnter:zone", "zone:TriggerEnter:post"}));
    Frames(30);
    EXPECT_EQ(TakeJournal(), Lines{});
    zone.transform().localPosition = {0.9f, 0.9f, 0};
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"post:TriggerExit:zone", "zone:TriggerExit:post"}));
    Frames(30);
    post.transform().localPosition = {0.4f, 0.4f, 0};
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"post:TriggerEnter:zone", "zone:TriggerEnter:post"}));
    Frames(30);
    EXPECT_EQ(TakeJournal(), Lines{});
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverTouchEachOther) {
    GameObject& hero = Make("hero", Shape::Capsule, {0, 0, 0});
    hero.AddComponent<SphereCollider>().isTrigger = true;
    Frames(10);
    EXPECT_EQ(TakeJournal(), Lines{});
    Make("rock", Shape::Box, {0, 0, 0});
    Step();
    // Both of the hero's colliders touch the rock; the capsule entered the world first, so
    // its pair is reported first.
    EXPECT_EQ(TakeJournal(), (Lines{"hero:CollisionEnter:rock", "rock:CollisionEnter:hero",
                                    "hero:TriggerEnter:rock", "rock:TriggerEnter:hero"}));
}

class Thrower : public Behaviour {
  public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST_F(PhysicsTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    Make("volume", Shape::Box, {0, 0, 0}, true).AddComponent<Thrower>();
    Make("mover", Shape::Sphere, {0, 0, 0});
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"volume:TriggerEnter:mover", "mover:TriggerEnter:volume"}));
    EXPECT_TRUE(Debug::Contains("Exception in a contact event: boom"));
}

TEST_F(PhysicsTest, ResetDestroysTheWorldAndTheNextColliderStartsAFreshOne) {
    Make("a", Shape::Sphere, {0, 0, 0});
    Make("b", Shape::Sphere, {0.5f, 0, 0}, true);
    Step();
    EXPECT_EQ(TakeJournal().size(), 2u);

    Runtime::Reset();
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    // Tearing the scene down ended the contact like any other destroy.
    EXPECT_EQ(TakeJournal(), (Lines{"a:TriggerExit:b", "b:TriggerExit:a"}));
    Make("c", Shape::Sphere, {0, 0, 0});
    Make("d", Shape::Sphere, {0.5f, 0, 0}, true);
    Step();
    EXPECT_EQ(TakeJournal(), (Lines{"c:TriggerEnter:d", "d:TriggerEnter:c"}));
}

}  // namespace
}  // namespace kage
