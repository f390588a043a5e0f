// The intruders of the defend-the-base waves: fighters with a DamageManager and hit bodies,
// felled by the hero's arrows by the zone rules of the waves, and by any other blow too.
#include <gtest/gtest.h>

#include "content/templates/FighterTemplates.h"
#include "content/templates/WaveTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/combat/DamageManager.h"
#include "game/combat/DefendBaseManager.h"
#include "game/combat/HitBody.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/AIController.h"
#include "packages/character/Arrow.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"
#include "packages/waypoints/WaypointMover.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class WaveTemplatesTest : public EngineTest {
  protected:
    // Both template sets are registered and the mode is stored before the manager is added, so
    // everything a test creates afterwards starts in a defend-the-base game. The manager belongs
    // to its object, and the fixture only borrows the pointer.
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterFighterTemplates();
        content::RegisterWaveTemplates();
        PlayerPrefsManager::SetMode(PlayMode::DefendTheBase);
        waves = &GameObject::Create("waves").AddComponent<DefendBaseManager>();
    }

    // An intruder at the origin facing the archer 6 m south of it, in the wave's list.
    GameObject& Intruder(std::string_view name) {
        // The half turn makes it face towards negative z, where Shoot places its arrows.
        GameObject& o = *Instantiate(name, {}, Quaternion::Euler(0, 180, 0));
        // Tests create the intruder themselves, so it has to be entered in the wave's list by
        // hand. The two frames that follow let its components start before anything hits it.
        waves->currenteEnemiesInWave.emplace_back(o);
        Frames(2);
        return o;
    }

    // A full-power arrow at `height` over the ground, straight at the intruder, as the
    // hero's bow looses it: what it strikes is handed to the hit bodies.
    void Shoot(float height, float x = 0) {
        GameObject& o = GameObject::Create("Arrow");
        o.transform().SetPosition({x, height, -6});
        auto& arrow = o.AddComponent<Arrow>();
        // Without gravity the arrow strikes at the height it was given, which is how a test
        // chooses the zone. At 45 m/s the 6 m take about 0.13 s, or 8 frames of 1/60 s, well
        // within the 20 run below.
        arrow.gravity = 0;
        arrow.velocity = {0, 0, 45};
        arrow.onStrike.Add([](Collider& c) { HitBody::OnProjectileHit(c); });
        Frames(20);
    }

    // Heights in metres on a fighter of normal size. Shots at the giant scale them by 1.4.
    static constexpr float kHead = 1.72f, kBody = 1.25f, kThigh = 0.62f;
    DefendBaseManager* waves = nullptr;
};

TEST_F(WaveTemplatesTest, EveryIntruderIsAWaveEnemyOfItsKindAndTheCampaignFightersStayAsTheyWere) {
    for (std::string_view name : content::WaveTemplateNames()) {
        GameObject& o = *Instantiate(name);
        auto* damage = o.GetComponent<DamageManager>();
        ASSERT_NE(damage, nullptr) << name;
        EXPECT_EQ(damage->mavMove.get(), o.GetComponent<WaypointMover>()) << name;
        // Compares two truths, so the giant template must have the giant type and no other
        // intruder may have it.
        EXPECT_EQ(damage->enemyType == DefendBaseEnemyType::GaintEnemy, name == content::kIntruderGiantTemplate);
        EXPECT_EQ(o.GetComponent<AIController>()->templateName, name);
        int zones = 0;
        for (HitBox* box : o.GetComponentsInChildren<HitBox>(true)) {
            auto* body = box->GetComponent<HitBody>();
            ASSERT_NE(body, nullptr) << name << " " << box->gameObject().name;
            const int expected = box->zone == HitZone::Head ? 0 : box->zone == HitZone::Body ? 1 : 2;
            EXPECT_EQ(body->suffix, expected) << name << " " << box->gameObject().name;
            ++zones;
        }
        // Four boxes share three codes at most, so at least two carry the same one. The count also
        // catches a template that has lost a box, which the loop alone would miss.
        EXPECT_EQ(zones, 4) << name;
    }
    // Made after the wave templates were registered, which shows that the intruders' additions do
    // not leak into the campaign's bandit.
    GameObject& bandit = *Instantiate(content::kBanditSwordTemplate);
    EXPECT_EQ(bandit.GetComponent<DamageManager>(), nullptr);
    EXPECT_TRUE(bandit.GetComponentsInChildren<HitBody>(true).empty());
}

TEST_F(WaveTemplatesTest, AnArrowFellsANormalIntruderAtOnceAndTheWaveCountsIt) {
    // Head and body arrows are both fatal to a normal intruder, and each round uses a new one.
    for (float height : {kHead, kBody}) {
        SCOPED_TRACE(height);
        GameObject& o = Intruder(content::kIntruderClubTemplate);
        Shoot(height);
        EXPECT_TRUE(o.GetComponent<DamageManager>()->deadAnimation);
        EXPECT_TRUE(o.GetComponent<HealthController>()->isDead()) << "the fighter falls with it";
        EXPECT_EQ(o.GetComponent<AIController>()->state(), AIState::Dead);
        o.SetActive(false);  // out of the next arrow's way
    }
    // One for each of the two intruders, so a death is counted once although both the wave damage
    // and the fighter's health record it.
    EXPECT_EQ(waves->enemiesKilledCounter, 2);
}

TEST_F(WaveTemplatesTest, AGiantTakesTwoArrowsAndAThighArrowCripplesANormalOne) {
    GameObject& giant = Intruder(content::kIntruderGiantTemplate);
    // 1.25 times 1.4 is 1.75 m, the giant's body. The first arrow leaves 100 hit points on both
    // counters and the second fells it.
    Shoot(kBody * 1.4f);
    auto& health = *giant.GetComponent<HealthController>();
    EXPECT_FALSE(health.isDead()) << "its own health gives the arrow back";
    EXPECT_EQ(giant.GetComponent<DamageManager>()->currentHealth, 100);
    EXPECT_EQ(health.currentHealth, 100) << "and follows the wave's hit points";
    Shoot(kBody * 1.4f);
    EXPECT_TRUE(health.isDead());

    GameObject& runner = Intruder(content::kIntruderRunnerTemplate);
    // Put back at the origin because the frames run in Intruder may have moved it out of the
    // arrow's line. The giant is switched off so that it cannot stop the arrow.
    runner.transform().SetPosition({0, 0, 0});
    giant.SetActive(false);
    // The legs stand to either side of the middle, so the shot is aimed at the x of the left thigh
    // itself.
    Shoot(kThigh, runner.transform().Find("Hips")->Find("UpperLeg_L")->position().x);
    EXPECT_EQ(runner.GetComponent<DamageManager>()->currentHealth, 50);
    EXPECT_TRUE(runner.GetComponent<WaypointMover>()->crawling());
    EXPECT_FALSE(runner.GetComponent<HealthController>()->isDead());
    // Only the giant is counted; a crawling runner is still alive.
    EXPECT_EQ(waves->enemiesKilledCounter, 1);
}

TEST_F(WaveTemplatesTest, ABlowOrAScriptedKillThatFellsTheFighterReachesTheWaves) {
    GameObject& o = Intruder(content::kIntruderSwordTemplate);
    Damage blow;
    blow.value = 150;
    blow.kind = DamageKind::Melee;
    // The blow goes straight to the fighter's health, past the hit bodies, so the wave can only
    // learn of the death from there. No frame runs before the checks, so the count and the removal
    // from the list must happen within this call.
    o.GetComponent<HealthController>()->TakeDamage(blow);
    EXPECT_TRUE(o.GetComponent<DamageManager>()->deadAnimation);
    EXPECT_EQ(waves->enemiesKilledCounter, 1);
    EXPECT_TRUE(waves->currenteEnemiesInWave.empty());
}

}  // namespace
}  // namespace kage::testing
