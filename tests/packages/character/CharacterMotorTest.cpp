/*
 * Moves a hero with its capsule through small scenes of blocks and checks where it ends up,
 * whether it stands on the ground, and how crouching, blows, grabs and death affect it. Each test
 * builds the ground, adds obstacles, creates the hero, then drives it with Walk, a move override,
 * a button or an axis while frames run. The expected positions are narrow bands, since the motor
 * may stop a little short of a surface.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "packages/character/Posture.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

using MotorTest = HeroTest;

TEST_F(MotorTest, FallsAndLandsOnTheGround) {
    Ground();
    GameObject& hero = Hero({0, 3, 0});
    // Read before any frame, so a hero created in the air must not claim to be grounded.
    EXPECT_FALSE(MotorOf(hero).isGrounded());
    Seconds(1.5f);
    EXPECT_TRUE(MotorOf(hero).isGrounded());
    EXPECT_NEAR(hero.transform().position().y, 0, 0.03f);
    Seconds(0.5f);
    EXPECT_NEAR(hero.transform().position().y, 0, 0.03f) << "stays on the ground";
}

// Walking 4 s at a run along +z from z = 0 over what each case puts at z = 3.
TEST_F(MotorTest, ObstaclesAhead) {
    // Pitch tilts the block about x; a negative value raises its far end. The last four numbers
    // are the band in which the hero must end.
    struct Case {
        const char* what;
        Vector3 center, size;
        float pitch;
        float minZ, maxZ, minY, maxY;
    };
    // The centres put each near edge at z = 3. The wall's face is at 3.2 - 0.4 / 2. For the ramp,
    // 16.115 - 15 cos 30 - 0.25 sin 30 = 3, and its top edge is at 7.283 - 15 sin 30 + 0.25 cos
    // 30, about 0, so it starts level with the ground without a lip.
    const Case cases[] = {
        {"wall stops it", {0, 1.5f, 3.2f}, {10, 3, 0.4f}, 0, 2.5f, 2.66f, -0.03f, 0.03f},
        {"a 0.3 m step is climbed", {0, 0.15f, 23}, {10, 0.3f, 40}, 0, 10, 30, 0.27f, 0.33f},
        {"a 0.7 m ledge blocks", {0, 0.35f, 23}, {10, 0.7f, 40}, 0, 2.5f, 2.66f, -0.03f, 0.03f},
        // A 30 degree ramp from z = 3 rising to +z: the hero walks up it.
        {"a 30 degree ramp is walked up", {0, 7.283f, 16.115f}, {10, 0.5f, 30}, -30, 15, 25, 5, 15},
        // A 60 degree slope is a wall.
        {"a 60 degree slope blocks",
         {0, 4.205f, 5.7165f},
         {10, 0.5f, 10},
         -60,
         2.0f,
         3.0f,
         -0.03f,
         0.6f},
    };
    for (const Case& c : cases) {
        // Clears the obstacle and hero of the case before, which would otherwise stand in the same
        // place.
        Runtime::Reset();
        Ground();
        Block("obstacle", c.center, c.size, c.pitch);
        GameObject& hero = Hero();
        Walk(hero, Vector3::forward(), 4);
        Seconds(0.5f);
        const Vector3 p = hero.transform().position();
        EXPECT_GE(p.z, c.minZ) << c.what;
        EXPECT_LE(p.z, c.maxZ) << c.what;
        EXPECT_GE(p.y, c.minY) << c.what;
        EXPECT_LE(p.y, c.maxY) << c.what;
        EXPECT_TRUE(MotorOf(hero).isGrounded()) << c.what;
    }
}

TEST_F(MotorTest, SlidesAlongAWallItMeetsAtAnAngle) {
    Ground();
    Block("wall", {0, 1.5f, 3.2f}, {20, 3, 0.4f});
    GameObject& hero = Hero();
    // Normalized, so the diagonal asks for no more speed than a straight walk.
    Walk(hero, Vector3{1, 0, 1}.normalized(), 2);
    const Vector3 p = hero.transform().position();
    EXPECT_LT(p.z, 2.66f);
    EXPECT_GT(p.x, 4.0f) << "keeps the along-wall part of the move";
}

TEST_F(MotorTest, JumpsAndComesDown) {
    Ground();
    GameObject& hero = Hero();
    InputOf(hero).Press(HeroButton::Jump);
    // The peak is tracked frame by frame, since the hero is back down when the 90 frames end.
    float highest = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        highest = std::max(highest, hero.transform().position().y);
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(highest, 1.5f);
    EXPECT_TRUE(MotorOf(hero).isGrounded());
    EXPECT_NEAR(hero.transform().position().y, 0, 0.03f);
}

TEST_F(MotorTest, CrouchLowersTheCapsuleAndALowCeilingKeepsItDown) {
    Ground();
    // The centre is the underside plus half the 0.5 m thickness. At 1.5 m it clears the crouched
    // capsule of 1.1 m but not the standing one of 1.8 m; it covers z = 3 to 7.
    Block("roof", {0, 1.5f + 0.25f, 5}, {4, 0.5f, 4});  // underside at 1.5 m
    GameObject& hero = Hero();
    auto* capsule = hero.GetComponent<CapsuleCollider>();
    InputOf(hero).Press(HeroButton::Crouch);
    Frames(2);
    EXPECT_TRUE(MotorOf(hero).crouched());
    EXPECT_FLOAT_EQ(capsule->height, 1.1f);
    auto& posture = *hero.GetComponent<Posture>();
    EXPECT_TRUE(posture.crouching) << "what the enemies' eyes read";
    Walk(hero, Vector3::forward(), 4.5f / 1.2f);  // 4.5 m at crouch speed: under the roof
    EXPECT_NEAR(hero.transform().position().z, 4.5f, 0.1f);
    // The request is refused because of the roof, and the hero stays crouched.
    MotorOf(hero).SetCrouch(false);
    EXPECT_TRUE(MotorOf(hero).crouched()) << "no room to stand";
    // 2.5 s at 1.2 m/s add 3 m, which brings the hero to about z = 7.5, clear of the roof's end at
    // 7.
    Walk(hero, Vector3::forward(), 2.5f);
    MotorOf(hero).SetCrouch(false);
    EXPECT_FALSE(MotorOf(hero).crouched());
    EXPECT_FALSE(posture.crouching);
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);
}

TEST_F(MotorTest, MovesRelativeToTheCameraAndFacesWhereItGoes) {
    Ground();
    GameObject& hero = Hero();
    GameObject& camera = GameObject::Create("camera");
    camera.transform().localRotation = Quaternion::Euler(0, 90, 0);  // looking along +x
    InputOf(hero).cameraTransform = &camera.transform();
    // Held for 60 frames, the whole second that follows. Forward on the stick must come out as +x
    // because the camera looks that way.
    Input::HoldAxis("Vertical", 1, 60);
    Seconds(1);
    const Vector3 p = hero.transform().position();
    EXPECT_GT(p.x, 3.5f);
    EXPECT_NEAR(p.z, 0, 0.05f);
    EXPECT_NEAR(hero.transform().forward().x, 1, 0.01f);
}

}  // namespace
}  // namespace kage::testing

namespace kage::testing {
namespace {

TEST_F(MotorTest, AHeavyBlowOrAGrabHaltsTheHeroAndDeathStopsItForGood) {
    Ground();
    GameObject& hero = Hero();
    auto& health = *hero.GetComponent<HealthController>();
    auto& animator = *hero.GetComponent<Animator>();
    int deaths = 0;
    health.onDead.Add([&deaths](GameObject&) { ++deaths; });
    // The override stays set for the whole test, so each halt below comes from the motor and not
    // from missing input.
    InputOf(hero).SetMoveOverride(Vector3::forward());
    Damage heavy;
    heavy.value = 10;
    heavy.heavy = true;
    health.TakeDamage(heavy);
    EXPECT_TRUE(animator.GetTrigger("Hit")) << "the hit reaction is asked for";
    // After 0.3 s the hero has not moved; in the next 0.5 s it must cover more than a metre, so
    // the stagger ends in between.
    Seconds(0.3f);
    EXPECT_NEAR(hero.transform().position().z, 0, 0.01f) << "staggered";
    Seconds(0.5f);
    const float walked = hero.transform().position().z;
    EXPECT_GT(walked, 1.0f) << "walks on after the stagger";

    // A grab (a zombie's) holds it for as long as its posture says.
    hero.GetComponent<Posture>()->heldUntil = Time::time + 0.5;
    Seconds(0.4f);
    EXPECT_NEAR(hero.transform().position().z, walked, 0.1f) << "held";
    Seconds(0.4f);
    const float freed = hero.transform().position().z;
    EXPECT_GT(freed, walked + 0.3f) << "let go";

    health.Kill();
    Seconds(1);
    EXPECT_EQ(deaths, 1);
    // Death locks all input, which is what keeps the override from moving the body.
    EXPECT_TRUE(InputOf(hero).lockAll());
    EXPECT_NEAR(hero.transform().position().z, freed, 0.1f) << "the dead do not walk";
}

}  // namespace
}  // namespace kage::testing

namespace kage::testing {
namespace {

TEST_F(MotorTest, EasesRoundAWallEndItBarelyCatches) {
    Ground();
    Block("wall", {0, 1.5f, 3.2f}, {12, 3, 0.4f});  // ends at x = -6
    // The hero's centre is 0.15 m beyond the wall's end, so only the side of its capsule meets the
    // wall.
    GameObject& hero = Hero({-6.15f, 0, 0});
    Walk(hero, Vector3::forward(), 2);
    const Vector3 p = hero.transform().position();
    EXPECT_GT(p.z, 5) << "past the wall";
    // It must have been pushed sideways, away from its start at x = -6.15, to get by. Without that
    // it would stop before z = 3, as at the wall met head on.
    EXPECT_LT(p.x, -6.2f);
}

}  // namespace
}  // namespace kage::testing
