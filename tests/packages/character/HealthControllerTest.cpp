/*
 * Checks how a blow becomes lost hit points: scaled by the zone it lands on, cut by a block and
 * ignored once the fighter is dead. Blow builds the damage and HealthTest::Fighter the one who
 * takes it. TakeDamage returns the points really taken, so the tests can compare that result with
 * the change in currentHealth.
 */
#include <gtest/gtest.h>

#include "packages/character/HealthController.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

Damage Blow(int value, HitZone zone = HitZone::Body, GameObject* sender = nullptr) {
    Damage d;
    d.value = value;
    d.kind = DamageKind::Melee;
    d.zone = zone;
    d.sender = sender;
    return d;
}

class HealthTest : public EngineTest {
  protected:
    HealthController& Fighter(Vector3 at = {}) {
        GameObject& o = GameObject::Create("fighter");
        o.transform().localPosition = at;
        auto& health = o.AddComponent<HealthController>();
        Frames(1);
        return health;
    }
};

TEST_F(HealthTest, ZonesScaleTheDamage) {
    struct Case { HitZone zone; int value; int taken; };
    // Head blows count one and a half times and leg blows three quarters: 20 becomes 30 or 15. The
    // last case guards small blows, as 1 on the legs must still cost 1 and not vanish in the
    // rounding.
    for (const Case& c : {Case{HitZone::Head, 20, 30}, Case{HitZone::Body, 20, 20},
                          Case{HitZone::Legs, 20, 15}, Case{HitZone::Legs, 1, 1}}) {
        HealthController& h = Fighter();
        EXPECT_EQ(h.TakeDamage(Blow(c.value, c.zone)), c.taken) << ToString(c.zone);
        EXPECT_EQ(h.currentHealth, 100 - c.taken);
    }
}

TEST_F(HealthTest, DiesOnceAndStaysDead) {
    HealthController& h = Fighter();
    int deaths = 0;
    h.onDead.Add([&deaths](GameObject&) { ++deaths; });
    h.TakeDamage(Blow(60));
    h.TakeDamage(Blow(60));
    EXPECT_TRUE(h.isDead());
    // Health is not clamped at zero: 100 - 60 - 60 = -20.
    EXPECT_EQ(h.currentHealth, -20);
    EXPECT_EQ(h.TakeDamage(Blow(60)), 0);
    // Neither a reset nor a second kill touches the dead, so the death count stays at 1 and the
    // health at -20.
    h.ResetHealth();
    h.Kill();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(h.currentHealth, -20);
}

TEST_F(HealthTest, ABlockCoversBlowsFromTheFrontOnly) {
    HealthController& h = Fighter();  // faces +z
    h.blocking = true;
    GameObject& front = GameObject::Create("front");
    front.transform().localPosition = {0, 0, 2};
    GameObject& behind = GameObject::Create("behind");
    behind.transform().localPosition = {0, 0, -2};
    // The sender's position decides the side. From the front a fifth gets through, 50 becoming 10;
    // from behind all 50 land although the block is still up.
    EXPECT_EQ(h.TakeDamage(Blow(50, HitZone::Body, &front)), 10);
    EXPECT_EQ(h.TakeDamage(Blow(50, HitZone::Body, &behind)), 50);
    h.ResetHealth();
    EXPECT_EQ(h.currentHealth, 100);
}

}  // namespace
}  // namespace kage::testing
