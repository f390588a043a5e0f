/*
 * Checks the hero's bow from drawing to the arrow's landing, with the events raised on the way.
 * The fixture sets up a hero who already holds the bow; Shoot holds the draw until the wanted
 * power is reached, lets go and lets the arrow fly. Tests then read the target's health, the
 * arrow's place and parent, or the values the events brought. The last two leave the arrow out and
 * look at showing the bow and at facing while aiming.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "packages/character/Arrow.h"
#include "packages/character/HitBox.h"
#include "packages/character/ItemManager.h"
#include "packages/character/LockOn.h"
#include "packages/character/ShooterManager.h"
#include "tests/packages/character/HeroFixture.h"

namespace kage::testing {
namespace {

class ShooterTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        Ground();
        hero = &Hero();
        shooter = hero->GetComponent<ShooterManager>();
        // The bow is in hand as soon as this returns, so the tests can draw without waiting.
        hero->GetComponent<ItemManager>()->EquipWeapon(ItemKind::Bow);
    }
    // Draws until the power reaches `power`, then lets go; runs `flight` seconds after.
    Arrow* Shoot(float power, float flight = 2) {
        Arrow* shot = nullptr;
        shooter->onShoot.Add([&shot](Arrow& a) { shot = &a; });
        InputOf(*hero).SetDrawHeld(true);
        while (shooter->drawPower() < power) Frames(1);
        InputOf(*hero).SetDrawHeld(false);
        Frames(1);
        // The arrow may be gone by the end of the flight. Going through the Ref gives callers a
        // null they can check in place of a stale pointer.
        Ref<Arrow> keep = shot;
        Seconds(flight);
        return keep.get();
    }
    GameObject* hero = nullptr;
    ShooterManager* shooter = nullptr;
};

TEST_F(ShooterTest, DrawReportsEveryChangeUpToFullAndBackToZeroOnRelease) {
    std::vector<float> powers;
    shooter->onDrawPowerChanged.Add([&powers](float p) { powers.push_back(p); });
    InputOf(*hero).SetDrawHeld(true);
    Seconds(1.5f);
    ASSERT_GT(powers.size(), 30u);
    // Strictly rising, so no value is reported twice; once full, holding on for the rest of the
    // 1.5 s adds nothing.
    for (size_t i = 1; i < powers.size(); ++i) EXPECT_GT(powers[i], powers[i - 1]);
    EXPECT_FLOAT_EQ(powers.back(), 1.0f) << "stops at full";
    const size_t atFull = powers.size();
    InputOf(*hero).SetDrawHeld(false);
    Frames(2);
    // Letting go brings a single further report, straight to 0, with no steps down in between.
    ASSERT_EQ(powers.size(), atFull + 1);
    EXPECT_FLOAT_EQ(powers.back(), 0.0f);
}

TEST_F(ShooterTest, AFullDrawReaches20MetresAndAQuarterDrawFallsShort) {
    HealthController& far = Dummy("bandit", {0, 0, 20});
    std::vector<Collider*> struck;
    shooter->onArrowHit.Add([&struck](Collider& c) { struck.push_back(&c); });
    Arrow* full = Shoot(1.0f);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->stuck());
    // One arrow gives one report, even though the dummy carries several hit zones close together.
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_NE(struck[0]->GetComponent<HitBox>(), nullptr) << "reported with the zone's collider";
    EXPECT_TRUE(far.isDead()) << far.currentHealth;
    // A stuck arrow becomes a child of the very object it struck, and so moves along with it.
    EXPECT_EQ(&full->transform().parent()->gameObject(), &struck[0]->gameObject()) << "sticks";

    HealthController& second = Dummy("second", {3, 0, 20});
    // A free shot follows the facing, so the hero is turned towards the second dummy; a miss is
    // then down to range and not to direction.
    hero->GetComponent<CharacterMotor>()->FaceDirection({3, 0, 20});
    Arrow* quarter = Shoot(0.25f);
    ASSERT_NE(quarter, nullptr);
    EXPECT_TRUE(quarter->stuck());
    EXPECT_EQ(second.currentHealth, 100);
    // The quarter draw comes down before z = 12, well short of the dummy at 20.
    EXPECT_LT(quarter->transform().position().z, 12.0f);
    EXPECT_NEAR(quarter->transform().position().y, 0, 0.05f) << "in the ground";
}

// A target on a wall above, locked on: the arrow is lobbed at it rather than flown at the
// facing, which would pass beneath; a half draw still carries that far.
TEST_F(ShooterTest, ALockedOnTargetAboveIsHitWhereAFreeShotPassesBeneath) {
    // Its top is at 3 + 3 = 6 and its front face at 15 - 0.5 = 14.5, so the archer stands right on
    // the front edge. An arrow flown level from the ground meets the wall below him.
    Block("wall", {0, 3, 15}, {6, 6, 1});
    HealthController& archer = Dummy("archer", {0, 6, 14.5f});
    Arrow* free = Shoot(1.0f);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(archer.currentHealth, 100) << "a free shot flies at the facing";
    EXPECT_LT(free->transform().position().y, 6.0f);

    auto* lock = hero->GetComponent<LockOn>();
    // With an empty mask nothing counts as an obstacle, so the wall's edge cannot keep the archer
    // from being picked.
    lock->obstacleMask = 0;  // seen over the wall's edge
    ASSERT_TRUE(lock->Lock());
    ASSERT_EQ(lock->target(), &archer.gameObject());
    // Only half the power of the free shot that failed, so the hit has to come from the aim and
    // not from a stronger draw.
    Shoot(0.5f);
    EXPECT_LT(archer.currentHealth, 100);
}

TEST_F(ShooterTest, BowShownAndHiddenWithTheBowInHand) {
    int shown = 0, hidden = 0;
    shooter->onBowShown.Add([&shown] { ++shown; });
    shooter->onBowHidden.Add([&hidden] { ++hidden; });
    auto& items = *hero->GetComponent<ItemManager>();
    items.UnequipBothHands();
    items.EquipWeapon(ItemKind::Sword);
    items.UnequipBothHands();
    items.EquipWeapon(ItemKind::Bow);
    // The fixture equipped the bow before these listeners were added, so that showing is not
    // counted. Putting it away gives the one hide, taking it up again the one show; the sword in
    // between raises neither.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    items.UnequipBothHands();
    // The button is held for half a second, long enough for a bow in hand to show some power.
    InputOf(*hero).SetDrawHeld(true);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(shooter->drawPower(), 0) << "no bow, no draw";
}

TEST_F(ShooterTest, AlwaysAimingHoldsTheFacingWhileTheHeroMoves) {
    shooter->isAlwaysAiming = true;
    Frames(1);  // the zoom press comes before the stick
    Walk(*hero, Vector3::right(), 1);
    // The distance shows that he really walked to the right, so the unchanged facing is not just
    // that of a hero standing still.
    EXPECT_GT(hero->transform().position().x, 3.0f);
    EXPECT_GT(hero->transform().forward().z, 0.99f) << "still aimed ahead";
    // The same walk without the aim turns him to +x, which shows that the flag alone held the
    // facing.
    shooter->isAlwaysAiming = false;
    Walk(*hero, Vector3::right(), 0.5f);
    EXPECT_GT(hero->transform().forward().x, 0.99f) << "turns to where it goes";
}

}  // namespace
}  // namespace kage::testing
