/*
 * Checks which hero inputs CharacterInput lets through under its two locks, and how long a button
 * press waits. Input is fed in through overrides and Press, then read back through MoveDirection,
 * Consume and intent. No frames are run: the results must hold as soon as the calls return.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "packages/character/CharacterInput.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, LocksLetThroughWhatTheyShould) {
    struct Case {
        const char* what;
        bool lockAll, lockBasic;
        bool moves, jumps, crouches, attacks, acts, locksOn, draws;
    };
    // The basic lock stops moving, jumping and crouching but leaves the other inputs alone. With
    // both locks on, the stricter one decides.
    const Case cases[] = {
        {"free", false, false, true, true, true, true, true, true, true},
        {"lock basic", false, true, false, false, false, true, true, true, true},
        {"lock all", true, false, false, false, false, false, false, false, false},
        {"both", true, true, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto& input = GameObject::Create(c.what).AddComponent<CharacterInput>();
        input.SetMoveOverride(Vector3::forward());
        input.SetDrawHeld(true);
        // The locks come after the move and draw are set and before the buttons are pressed, so
        // they must also silence input that was already held.
        input.LockAllInput(c.lockAll);
        input.LockBasicInput(c.lockBasic);
        for (HeroButton b : {HeroButton::Jump, HeroButton::Crouch, HeroButton::LightAttack,
                             HeroButton::Action, HeroButton::LockOn}) {
            input.Press(b);
        }
        // Half a unit tells a full move of length 1 from none.
        EXPECT_EQ(input.MoveDirection().magnitude() > 0.5f, c.moves) << c.what;
        EXPECT_EQ(input.Consume(HeroButton::Jump), c.jumps) << c.what;
        EXPECT_EQ(input.Consume(HeroButton::Crouch), c.crouches) << c.what;
        EXPECT_EQ(input.Consume(HeroButton::LightAttack), c.attacks) << c.what;
        EXPECT_EQ(input.Consume(HeroButton::Action), c.acts) << c.what;
        EXPECT_EQ(input.Consume(HeroButton::LockOn), c.locksOn) << c.what;
        EXPECT_EQ(input.intent().drawHeld, c.draws) << c.what;
    }
}

TEST_F(InputTest, APressIsTakenOnceAndALockDropsWaitingPresses) {
    auto& input = GameObject::Create("hero").AddComponent<CharacterInput>();
    input.Press(HeroButton::LightAttack);
    EXPECT_TRUE(input.Consume(HeroButton::LightAttack));
    // Consume takes the press away, so a second reader gets nothing.
    EXPECT_FALSE(input.Consume(HeroButton::LightAttack));

    input.Press(HeroButton::LightAttack);
    input.Press(HeroButton::Jump);
    input.LockAllInput(true);
    // Releasing opens the input again but must not bring back the presses that were waiting when
    // the lock came.
    input.ReleaseInput();
    EXPECT_FALSE(input.Consume(HeroButton::LightAttack)) << "a press from before the cut scene";
    EXPECT_FALSE(input.Consume(HeroButton::Jump));
    input.SetMoveOverride(Vector3::right());
    EXPECT_NEAR(input.MoveDirection().x, 1, 1e-5f) << "released: moves again";
}

}  // namespace
}  // namespace kage::testing
