/*
 * Walks a hero through water, up a ladder and a wall, past a lever and onto a horse, and checks
 * both where it ends up and which events fired. The scene's blocks and trigger volumes are built
 * first, then the hero, and input follows as Walk, Stick or a button press with frames after it to
 * let it take effect. Tests that compare events call Listen before the hero moves, because log
 * holds only what fires after that. Comparing the whole log catches repeated and misplaced events
 * that a check of the final state would miss.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Input.h"
#include "engine/physics/BoxCollider.h"
#include "packages/character/ActionTrigger.h"
#include "packages/character/Horse.h"
#include "packages/character/MeleeCombat.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

class SwimClimbTest : public HeroTest {
  protected:
    // Turns motor events into words in one shared list, so their order can be compared. The mount
    // test adds its horse's events to the same list, which also fixes the order between the two
    // sources.
    void Listen(CharacterMotor& m) {
        m.onStartSwim.Add([this] { log.push_back("swim"); });
        m.onEndSwim.Add([this] { log.push_back("swim end"); });
        m.onStartClimb.Add([this] { log.push_back("climb"); });
        m.onEndClimb.Add([this] { log.push_back("climb end"); });
        m.onShowActionButton.Add([this] { log.push_back("show action"); });
        m.onHideActionButton.Add([this] { log.push_back("hide action"); });
    }
    // The object itself stands at the volume's centre, not at its foot, and the box keeps its own
    // centre unless a test shifts it. Being a trigger, the box can be walked into.
    static GameObject& Volume(const std::string& name, Vector3 center, Vector3 size) {
        GameObject& o = GameObject::Create(name);
        o.transform().localPosition = center;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return o;
    }
    // Holds the stick's up (1) or down (-1) for `seconds`, then lets go of it.
    static void Stick(float vertical, float seconds) {
        // Ending at zero matters: the checks that follow expect a hero that is no longer being
        // driven.
        Input::SetAxis("Vertical", vertical);
        Seconds(seconds);
        Input::SetAxis("Vertical", 0);
    }
    // A block 3 m high whose near face stands at z = 2, marked climbable or not.
    static void Cliff(bool climbable) {
        // Centre 3.5 with depth 3 spans z = 2 to 5, and centre 1.5 with height 3 spans y = 0 to 3,
        // so the foot is level with the ground.
        GameObject& cliff = Block("cliff", {0, 1.5f, 3.5f}, {6, 3, 3});
        if (climbable) cliff.tag = CharacterMotor::kClimbableTag;
    }
    std::vector<std::string> log;
};

TEST_F(SwimClimbTest, SwimsAcrossDeepWaterAndWadesOut) {
    // Ground with a 2 m deep pool from z = 3 to z = 9, water up to the ground's level.
    Block("near", {0, -0.5f, -7}, {20, 1, 20});
    // The near block ends at -7 + 10 = 3 and this one begins at 19 - 10 = 9, which leaves the 6 m
    // gap that the pool fills.
    Block("far", {0, -0.5f, 19}, {20, 1, 20});
    Block("bottom", {0, -2.5f, 6}, {20, 1, 6});
    // Spans y = -2 to 0, from the top of the bottom block to the level of the banks. The layer is
    // what marks this volume as water; it has no tag.
    Volume("pool", {0, -1, 6}, {20, 2, 6}).layer = LayerMask::NameToLayer("Water");
    GameObject& hero = Hero();
    Listen(MotorOf(hero));
    Walk(hero, Vector3::forward(), 1.5f);
    EXPECT_EQ(MotorOf(hero).state(), MotorState::Swim);
    EXPECT_NEAR(hero.transform().position().y, -1.2f, 0.05f) << "floats at the surface";
    // The root hangs 1.2 m down while the hips are near the surface, so the two heights together
    // check the lying pose and not only the depth.
    const float back = hero.transform().Find("Hips")->position().y;
    EXPECT_NEAR(back, 0, 0.15f) << "lying face down, its back at the surface";
    Walk(hero, Vector3::forward(), 4);
    // The far bank begins at z = 9, so this is at least half a metre onto it, and the height of 0
    // shows the hero is no longer floating.
    EXPECT_GT(hero.transform().position().z, 9.5f);
    EXPECT_NEAR(hero.transform().position().y, 0, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"swim", "swim end"}));
}

TEST_F(SwimClimbTest, TheActionPressClimbsALadderToTheTop) {
    Ground();
    Block("ledge", {0, 1.5f, 6.5f}, {10, 3, 5});  // top at 3 m, face at z = 4
    // Spans z = 3.8 to 4.0, so its back touches the ledge's face, and y = 0 to 3, so it ends level
    // with the ledge's top.
    GameObject& ladder = Volume("ladder", {0, 1.5f, 3.9f}, {0.8f, 3, 0.2f});
    ladder.tag = "Ladder";
    GameObject& hero = Hero();
    Listen(MotorOf(hero));
    Walk(hero, Vector3::forward(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"show action"}));
    InputOf(hero).Press(HeroButton::Action);
    Frames(3);
    EXPECT_EQ(MotorOf(hero).state(), MotorState::Climb);
    Input::HoldAxis("Vertical", 1, 200);
    Seconds(3.3f);
    EXPECT_NEAR(hero.transform().position().y, 3, 0.05f);
    // The ladder's volume ends at z = 4.0, so a hero past 4.1 has left it and stands over the
    // ledge.
    EXPECT_GT(hero.transform().position().z, 4.1f) << "stepped onto the ledge";
    EXPECT_TRUE(MotorOf(hero).isGrounded());
    EXPECT_EQ(log, (std::vector<std::string>{"show action", "climb", "climb end", "hide action"}))
        << "the button stays while climbing: it lets go";
}

TEST_F(SwimClimbTest, AMarkedWallIsClimbedUpAndDownAndSteppedOffAtTheTop) {
    Ground();
    Cliff(true);
    GameObject& hero = Hero();
    Listen(MotorOf(hero));
    Walk(hero, Vector3::forward(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"show action"})) << "facing the wall within reach";
    InputOf(hero).Press(HeroButton::Action);
    Frames(3);
    // Stops the test here on failure, since the heights below mean nothing for a hero that is not
    // climbing.
    ASSERT_EQ(MotorOf(hero).state(), MotorState::Climb);
    EXPECT_NEAR(hero.transform().position().z, 2 - 0.35f, 0.02f) << "against the face";
    Stick(1, 1);
    Frames(2);  // the step under way when the stick came back
    // One second of stick gives about 1.2 m, so the half second downwards below should give back
    // about 0.6 m.
    const float up = hero.transform().position().y;
    EXPECT_NEAR(up, 1.2f, 0.1f);
    Seconds(0.5f);
    // Compared as equal floats, not within a tolerance, so even a slow slide down the wall would
    // fail.
    EXPECT_FLOAT_EQ(hero.transform().position().y, up) << "holds on without the stick";
    Stick(-1, 0.5f);
    EXPECT_NEAR(hero.transform().position().y, up - 0.6f, 0.1f) << "climbs down";
    // From about 0.6 m up, the remaining 2.4 m take about 2 s at 1.2 m a second, which leaves half
    // a second for the step onto the top.
    Stick(1, 2.5f);
    EXPECT_EQ(MotorOf(hero).state(), MotorState::Ground);
    EXPECT_NEAR(hero.transform().position().y, 3, 0.05f);
    EXPECT_GT(hero.transform().position().z, 2.5f) << "stepped onto the top";
    EXPECT_EQ(log, (std::vector<std::string>{"show action", "climb", "climb end", "hide action"}));
}

TEST_F(SwimClimbTest, JumpOrActionLetsGoOfAWallAndAnUnmarkedWallIsNotClimbed) {
    struct Case {
        bool climbable;
        HeroButton press;  // once climbing
        std::vector<std::string> events;
    };
    // Either button must let go of the wall and give the same events. The last row presses Action
    // at an unmarked wall, where not even the button may show.
    const std::vector<Case> cases = {
        {true, HeroButton::Jump, {"show action", "climb", "climb end"}},
        {true, HeroButton::Action, {"show action", "climb", "climb end"}},
        {false, HeroButton::Action, {}},
    };
    for (const Case& c : cases) {
        // Clears the world, so the cliff and hero of the previous row are gone before new ones are
        // made. The log belongs to the fixture and has to be emptied separately.
        Runtime::Reset();
        log.clear();
        Ground();
        Cliff(c.climbable);
        GameObject& hero = Hero();
        Listen(MotorOf(hero));
        Walk(hero, Vector3::forward(), 2);
        InputOf(hero).Press(HeroButton::Action);
        Frames(3);
        // Compares two truth values, so the unmarked wall is checked for not being climbed as
        // well.
        EXPECT_EQ(MotorOf(hero).state() == MotorState::Climb, c.climbable);
        if (c.climbable) {
            Stick(1, 1);
            // Pressed while the hero is about 1.2 m up, so the time that follows has to cover the
            // fall back to the ground.
            InputOf(hero).Press(c.press);
            Seconds(1.5f);
        }
        EXPECT_TRUE(MotorOf(hero).isGrounded());
        EXPECT_NEAR(hero.transform().position().y, 0, 0.05f) << "back on the ground";
        // A climbing hero is held at 1.65, so a smaller z shows that it came away from the face
        // and did not slide down along it.
        EXPECT_LT(hero.transform().position().z, 2 - 0.35f);
        EXPECT_EQ(log, c.events) << "let go still at the wall: the button stays";
    }
}

TEST_F(SwimClimbTest, AnActionTriggerShowsTheButtonAndTakesThePress) {
    Ground();
    // The volume spans z = 2 to 4, so the hero starts outside it.
    auto& lever = Volume("lever", {0, 1, 3}, {2, 2, 2}).AddComponent<ActionTrigger>();
    int pulled = 0;
    lever.onAction.Add([&pulled](GameObject&) { ++pulled; });
    GameObject& hero = Hero();
    Listen(MotorOf(hero));
    // Pressed out of reach first: if this press were stored and spent on entering the volume, the
    // later count would be 2 and not 1.
    InputOf(hero).Press(HeroButton::Action);
    Frames(3);
    EXPECT_EQ(pulled, 0) << "nothing to act on here";
    Walk(hero, Vector3::forward(), 0.6f);
    InputOf(hero).Press(HeroButton::Action);
    Frames(3);
    EXPECT_EQ(pulled, 1);
    // Walks on out of the volume, which hides the button. The single show and hide in the log mean
    // that taking the press did neither.
    Walk(hero, Vector3::forward(), 1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"show action", "hide action"}));
}

}  // namespace
}  // namespace kage::testing

namespace kage::testing {
namespace {

TEST_F(SwimClimbTest, MountsRidesAndDismountsAHorse) {
    Ground();
    GameObject& horse = Volume("horse", {0, 0.8f, 3}, {1.2f, 1.6f, 2.4f});
    auto& mount = horse.AddComponent<Horse>();
    mount.onMount.Add([this] { log.push_back("mount"); });
    mount.onDismount.Add([this] { log.push_back("dismount"); });
    // Moves the horse's origin to the ground and lifts the box by the same 0.8 m, so the box stays
    // where it was while the horse's position is now at its feet. The saddle height checked below
    // is measured from there.
    horse.transform().localPosition = {0, 0, 3};
    horse.GetComponent<BoxCollider>()->center = {0, 0.8f, 0};
    GameObject& hero = Hero();
    Listen(MotorOf(hero));
    Walk(hero, Vector3::forward(), 0.5f);
    InputOf(hero).Press(HeroButton::Action);
    Frames(3);
    EXPECT_EQ(MotorOf(hero).mount(), &horse);
    EXPECT_NEAR(hero.transform().position().y, 1.1f, 0.05f) << "in the saddle at once";
    Walk(hero, Vector3::forward(), 2);
    // More than 15 m in 2 s is an average above 7.5 m a second.
    EXPECT_GT(horse.transform().position().z, 3 + 15.0f) << "gallops";
    EXPECT_NEAR(hero.transform().position().z, horse.transform().position().z, 0.01f);
    EXPECT_NEAR(hero.transform().position().y, 1.1f, 0.05f) << "in the saddle";
    InputOf(hero).Press(HeroButton::LightAttack);
    Frames(2);
    EXPECT_FALSE(hero.GetComponent<MeleeCombat>()->attacking()) << "no swing from the saddle";
    InputOf(hero).Press(HeroButton::Action);
    Seconds(1);
    EXPECT_EQ(MotorOf(hero).mount(), nullptr);
    EXPECT_TRUE(MotorOf(hero).isGrounded());
    // The horse's box reaches 0.6 m to either side, so 0.9 m puts the hero 0.3 m clear of it.
    EXPECT_NEAR(hero.transform().position().x, -0.9f, 0.05f) << "beside the horse";
    // The button stays up while riding (it dismounts) and comes back beside the horse.
    EXPECT_EQ(log, (std::vector<std::string>{"show action", "mount", "hide action", "dismount",
                                             "show action"}));
}

}  // namespace
}  // namespace kage::testing

namespace kage::testing {
namespace {

TEST_F(SwimClimbTest, AGallopingHorseStopsWithItsNoseAtAWall) {
    Ground();
    Block("wall", {0, 1.5f, 12}, {10, 3, 0.4f});  // its face at z = 11.8
    // The box spans z = 1.7 to 4.3, so a hero made at z = 2 is already within it and can mount
    // without walking first.
    GameObject& horse = Volume("horse", {0, 0, 3}, {1.6f, 1.8f, 2.6f});
    horse.GetComponent<BoxCollider>()->center = {0, 0.9f, 0};
    // Read from the component, so the expected stopping point follows the horse's own setting.
    const float nose = horse.AddComponent<Horse>().noseReach;
    GameObject& hero = Hero({0, 0, 2});
    InputOf(hero).Press(HeroButton::Action);
    Frames(3);
    ASSERT_EQ(MotorOf(hero).mount(), &horse);
    // The face is 8.8 m ahead of the horse, and the ride in the mount test covers over 15 m in the
    // same 2 s, so it is the wall that ends this one.
    Walk(hero, Vector3::forward(), 2);
    EXPECT_NEAR(horse.transform().position().z, 11.8f - nose, 0.05f);
}

}  // namespace
}  // namespace kage::testing
