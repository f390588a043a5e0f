/*
 * Drops single bodies onto a floor and checks where they end up, how the kinematic, gravity and
 * sleep states act on them, and how a cone twist joint holds a hanging box. Most tests change a
 * body or its transform, step the simulation, then read the height of its centre. The fixture's
 * journal supplies the collision and trigger events, as object, event and other object joined by
 * colons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace kage::testing {
namespace {

class RigidbodyTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // A 20 m floor whose top is at y = 0.
        GameObject& ground = Make("ground", Shape::Box, {0, -0.5f, 0});
        ground.transform().localScale = {20, 1, 20};
    }

    static Rigidbody& Drop(const std::string& name, Shape shape, Vector3 at) {
        return Make(name, shape, at).AddComponent<Rigidbody>();
    }

    // Height of the centre, so a 1 m box or sphere lying on the floor reads 0.5, not 0.
    static float Height(const Rigidbody& body) { return body.transform().position().y; }
};

TEST_F(RigidbodyTest, BodiesFallUnderGravityAndComeToRestOnTheGround) {
    struct Case {
        Shape shape;
        float restHeight;
    };
    for (Case c : {Case{Shape::Sphere, 0.5f}, Case{Shape::Box, 0.5f}}) {
        SetUp();
        Rigidbody& body = Drop("body", c.shape, {0, 5, 0});
        Seconds(0.5f);
        // Half a second of free fall: g t^2 / 2 = 1.23 m, within the integrator's error.
        EXPECT_NEAR(5 - Height(body), 1.23f, 0.06f);
        // The body is still about 3.8 m up here and lands roughly 0.46 s later, so the loop sees
        // the impact, and the remaining 2 s let the body settle and fall asleep.
        float lowest = Height(body);
        for (int i = 0; i < 150; ++i) {
            Frames(1);
            lowest = std::fmin(lowest, Height(body));
        }
        EXPECT_NEAR(Height(body), c.restHeight, 0.02f);
        EXPECT_GT(lowest, c.restHeight - 0.05f);
        EXPECT_LT(body.velocity().magnitude(), 0.01f);
        EXPECT_TRUE(body.IsSleeping());
        auto journal = TakeJournal();
        EXPECT_NE(std::find(journal.begin(), journal.end(), "body:CollisionEnter:ground"),
                  journal.end());
    }
}

TEST_F(RigidbodyTest, TheBodyTakesItsObjectsColliderWhicheverCameFirst) {
    GameObject& late = GameObject::Create("late");
    late.transform().localPosition = {3, 2, 0};
    late.AddComponent<Rigidbody>();
    late.AddComponent<SphereCollider>();
    Rigidbody& early = Drop("early", Shape::Sphere, {-3, 2, 0});
    Seconds(1.5f);
    EXPECT_NEAR(late.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(Height(early), 0.5f, 0.02f);
    // Without its Rigidbody the collider stays where it is put again.
    early.SetEnabled(false);
    // Exact equality below: a single step of gravity would already move it off 3.
    early.transform().localPosition = {-3, 3, 0};
    Seconds(0.5f);
    EXPECT_EQ(Height(early), 3);
}

TEST_F(RigidbodyTest, KinematicAndGravityFlagsApplyWhileTheBodyMoves) {
    Rigidbody& body = Drop("body", Shape::Sphere, {0, 10, 0});
    Seconds(0.3f);
    body.isKinematic = true;
    Frames(2);
    float held = Height(body);
    Seconds(0.5f);
    EXPECT_EQ(Height(body), held);
    EXPECT_EQ(body.velocity(), Vector3{});

    body.isKinematic = false;
    body.useGravity = false;
    Frames(2);
    body.SetVelocity({2, 0, 0});
    Seconds(1);
    // 2 m/s for 1 s makes 2 m. The height must hold meanwhile, as gravity is off.
    EXPECT_NEAR(body.transform().position().x, 2, 0.05f);
    EXPECT_NEAR(Height(body), held, 1e-3f);

    body.useGravity = true;
    Seconds(0.5f);
    EXPECT_LT(Height(body), held - 0.5f);
}

TEST_F(RigidbodyTest, MovingTheTransformPutsTheBodyThereAndAKinematicBodyCarriesOthers) {
    Rigidbody& platform = Drop("platform", Shape::Box, {0, 0.5f, 0});
    platform.isKinematic = true;
    Rigidbody& ball = Drop("ball", Shape::Sphere, {0, 1.6f, 0});
    Seconds(1);
    EXPECT_NEAR(Height(ball), 1.5f, 0.02f);
    // The platform rises 1 m over 2 s; the ball rides on it.
    for (int i = 0; i < 120; ++i) {
        // The platform's top starts at y = 1 and ends at 2, so the ball's centre goes from 1.5 to
        // 2.5.
        platform.transform().localPosition.y += 1.0f / 120;
        Frames(1);
    }
    EXPECT_NEAR(Height(ball), 2.5f, 0.05f);

    // Beside the platform, above the bare floor. If the body wrote its old position back over the
    // transform, x would not stay at 5.
    ball.transform().localPosition = {5, 4, 0};
    Frames(2);
    EXPECT_NEAR(ball.transform().position().x, 5, 1e-4f);
    Seconds(1.5f);
    EXPECT_NEAR(Height(ball), 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, SleepingBodiesWakeForAnImpulseAndTriggersLetBodiesThrough) {
    Make("gate", Shape::Box, {0, 2, 0}, true);
    Rigidbody& ball = Drop("ball", Shape::Sphere, {0, 4, 0});
    Seconds(2);
    // A solid gate, with its top at 2.5, would have stopped the ball at 3.
    EXPECT_NEAR(Height(ball), 0.5f, 0.02f);
    EXPECT_TRUE(ball.IsSleeping());
    auto journal = TakeJournal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "ball:TriggerEnter:gate"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "ball:TriggerExit:gate"), journal.end());

    ball.AddForce({0, 5, 0}, ForceMode::Impulse);  // 1 kg: 5 m/s upwards
    // Checked before any frame runs: the impulse itself must wake the body.
    EXPECT_FALSE(ball.IsSleeping());
    Frames(3);
    EXPECT_GT(Height(ball), 0.55f);
    // Put to sleep in mid-air, the ball must hang there without moving until it is woken.
    ball.Sleep();
    float where = Height(ball);
    Seconds(0.5f);
    EXPECT_EQ(Height(ball), where);
    ball.WakeUp();
    Seconds(1);
    EXPECT_NEAR(Height(ball), 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, AConeTwistJointHoldsItsPointAndLimitsTheSwing) {
    // A 1 m box hangs from a point 1 m above its centre, in a 30 degree cone.
    Rigidbody& bob = Drop("bob", Shape::Box, {0, 3, 0});
    auto& joint = bob.gameObject().AddComponent<ConeTwistJoint>();
    joint.SetEnabled(false);  // fields are read when it is enabled
    // In the box's own space, so the joint's point in the world is (0, 4, 0), the pivot used
    // below.
    joint.anchor = {0, 1, 0};
    joint.axis = {0, -1, 0};
    joint.swingLimit1 = joint.swingLimit2 = 30;
    joint.SetEnabled(true);
    Vector3 pivot{0, 4, 0};
    Frames(1);
    // The 79 degrees come from the energy: the rise is v^2 / 2g = 16 / 19.62 = 0.816 m, and 1 -
    // cos(angle) = 0.816 on a 1 m arm.
    bob.SetVelocity({4, 0, 0});  // free, it would swing out to 79 degrees

    float widest = 0;
    float stretch = 0;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        Vector3 hang = bob.transform().position() - pivot;
        // The angle away from straight down: hang = (0, -1, 0) gives acos(1) = 0. The test needs
        // it to pass 20 degrees, or the limit would never have been put to work.
        widest = std::fmax(widest, std::acos(-hang.y / hang.magnitude()) * Mathf::Rad2Deg);
        stretch = std::fmax(stretch, std::fabs(hang.magnitude() - 1));
    }
    EXPECT_GT(widest, 20);
    EXPECT_LT(widest, 36);  // the limit gives a little under a hard push
    EXPECT_LT(stretch, 0.03f);
}

}  // namespace
}  // namespace kage::testing
