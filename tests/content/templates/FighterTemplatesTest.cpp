/*
 * Instantiates the registered fighter templates and checks what comes out: the parts a fighter
 * needs, the links between them and the tuning that sets one kind apart from another. The fixture
 * registers the templates before each test, and Make hands back a fighter's AIController as the
 * way to the rest of its object. Some checks run over the list of template names, so a name added
 * there is covered at once, while others pin the values of one template. The last test goes
 * through LevelBuilder instead, following settings from level data into a running fighter and the
 * rejected ones into the log.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/templates/FighterTemplates.h"
#include "content/world/LevelBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Animator.h"
#include "engine/render/Rig.h"
#include "engine/scene/Templates.h"
#include "game/combat/DamageManager.h"
#include "game/combat/HitBody.h"
#include "game/combat/LockOnIndicator.h"
#include "packages/character/AIController.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"
#include "packages/waypoints/WaypointMover.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class FighterTemplatesTest : public EngineTest {
  protected:
    // The base fixture is set up first, then the templates are registered, since Make can only
    // instantiate names that are already known.
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterFighterTemplates();
    }
    // The name must belong to a registered template that carries an AIController, as both results
    // are dereferenced unchecked. Each call makes a new object, so two calls with one name give
    // two fighters.
    static AIController& Make(std::string_view name) {
        return *Instantiate(name)->GetComponent<AIController>();
    }
};

TEST_F(FighterTemplatesTest, EveryFighterIsARiggedAnimatedWalkerWithThreeHitZones) {
    for (std::string_view name : content::FighterTemplateNames()) {
        AIController& ai = Make(name);
        GameObject& o = ai.gameObject();
        EXPECT_EQ(ai.templateName, name);
        EXPECT_EQ(o.tag, ai.team == AITeam::Enemy ? "Enemy" : "Companion") << name;
        EXPECT_NE(o.GetComponent<Rig>(), nullptr) << name;
        EXPECT_NE(o.GetComponent<Animator>()->controller, nullptr) << name;
        EXPECT_NE(o.GetComponent<NavMeshAgent>(), nullptr) << name;
        EXPECT_NE(o.GetComponent<WaypointMover>(), nullptr) << name;
        // A set drops repeats, so several boxes may share a zone. What the comparison below
        // demands is that all three zones occur and no other does.
        std::set<HitZone> zones;
        for (HitBox* box : o.GetComponentsInChildren<HitBox>()) {
            // Every box must lead to the health on the fighter's root, or a blow to that part
            // would be taken from something else.
            EXPECT_EQ(box->Owner(), o.GetComponent<HealthController>()) << name;
            EXPECT_EQ(box->gameObject().layer, o.layer) << name;
            zones.insert(box->zone);
        }
        EXPECT_EQ(zones, (std::set<HitZone>{HitZone::Head, HitZone::Body, HitZone::Legs})) << name;
    }
}

// The zombie is the zombie night's wave enemy: its wave health walks with its mover, and each
// hit box carries the zone code the wave rule reads (head 0, body 1, the crawling legs 2). The
// bandits of the campaign are no wave enemies.
TEST_F(FighterTemplatesTest, TheZombieIsAWaveEnemyWithAZoneCodeOnEveryHitBox) {
    GameObject& zombie = Make(content::kZombieTemplate).gameObject();
    const auto* wave = zombie.GetComponent<DamageManager>();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->maxHealth, 200);
    EXPECT_EQ(wave->increaseInTime, 0);
    EXPECT_EQ(wave->mavMove.get(), zombie.GetComponent<WaypointMover>());
    // Looked up with at(), which throws for a zone that has no entry, so a box in a new zone fails
    // the test instead of passing with a made-up code.
    const std::map<HitZone, int> codes = {
        {HitZone::Head, 0}, {HitZone::Body, 1}, {HitZone::Legs, 2}};
    for (HitBox* box : zombie.GetComponentsInChildren<HitBox>()) {
        const auto* body = box->gameObject().GetComponent<HitBody>();
        ASSERT_NE(body, nullptr) << box->gameObject().name;
        EXPECT_EQ(body->suffix, codes.at(box->zone)) << box->gameObject().name;
        // All the bodies share the root's one DamageManager, so hits on different parts add up on
        // the same wave health.
        EXPECT_EQ(body->damageManage.get(), wave);
    }
    const GameObject& bandit = Make(content::kBanditSwordTemplate).gameObject();
    EXPECT_EQ(bandit.GetComponent<DamageManager>(), nullptr);
}

// The weapon a fighter swings is in its hand (the bow in the left); an enemy carries a hidden
// lock-on mark over its head, the companion none.
TEST_F(FighterTemplatesTest, FightersHoldTheirWeaponAndEnemiesCarryALockOnMark) {
    for (std::string_view name : content::FighterTemplateNames()) {
        const AIController& ai = Make(name);
        const Rig& rig = *ai.gameObject().GetComponent<Rig>();
        // Kind 6 is the bow and selects the left hand. Every other kind is looked for in the
        // right, including 0, the unarmed kind, for which the next check expects to find nothing.
        const bool bow = ai.attack.weaponKind == 6;
        const Transform* weapon = rig.bone(bow ? "Hand_L" : "Hand_R")->Find("weapon");
        // Comparing two truths tests both directions: an armed fighter must have a weapon in the
        // hand, and an unarmed one must not.
        EXPECT_EQ(weapon != nullptr, ai.attack.weaponKind != 0) << name;
        const auto* mark = ai.gameObject().GetComponent<LockOnIndicator>();
        // The mark must exist exactly when the fighter is an enemy. This has to be fatal, because
        // the lines after it dereference the mark, and the companion leaves the loop just below.
        ASSERT_EQ(mark != nullptr, ai.team == AITeam::Enemy) << name;
        if (mark == nullptr) continue;
        ASSERT_TRUE(mark->indicator) << name;
        EXPECT_FALSE(mark->indicator->activeSelf()) << name;
        EXPECT_GT(mark->indicator->transform().position().y, rig.bone("Head")->position().y) << name;
    }
}

TEST_F(FighterTemplatesTest, TheBanditBodyIsARagdoll) {
    GameObject* body = Instantiate(content::kBanditBodyTemplate);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetComponent<Ragdoll>(), nullptr);
    EXPECT_FALSE(body->GetComponent<Ragdoll>()->bones().empty());
    EXPECT_NE(body->GetComponent<Rig>()->bone("Head")->Find("look"), nullptr) << "dressed";
}

// Mostly compares the kinds with the sword bandit instead of fixing numbers, so the templates can
// be retuned freely as long as the order holds.
TEST_F(FighterTemplatesTest, TheKindsDifferWhereTheirNamesSay) {
    const AIController& bandit = Make(content::kBanditSwordTemplate);
    const AIController& giant = Make(content::kGiantTemplate);
    const AIController& runner = Make(content::kRunnerTemplate);
    const AIController& zombie = Make(content::kZombieTemplate);
    const AIController& archer = Make(content::kBanditBowTemplate);
    const auto health = [](const AIController& ai) { return ai.gameObject().GetComponent<HealthController>()->maxHealth; };
    // Strictly more than double: if the bandit had 100, a giant with 200 would fail.
    EXPECT_GT(health(giant), 2 * health(bandit));
    EXPECT_LT(giant.runSpeed, bandit.runSpeed);
    EXPECT_GT(runner.runSpeed, bandit.runSpeed);
    EXPECT_LT(zombie.runSpeed, bandit.runSpeed);
    // The zombie has no weapon, so its attack needs a grab time above zero.
    EXPECT_EQ(zombie.attack.weaponKind, 0);
    EXPECT_GT(zombie.attack.grabSeconds, 0);
    EXPECT_TRUE(archer.attack.ranged);
    EXPECT_GT(archer.attack.keepDistance, bandit.attack.reach);
    // Four bandits go into a set of weapon kinds, so a size of four proves that no two of them
    // share a kind.
    std::set<int> weapons;
    for (auto name : {content::kBanditSwordTemplate, content::kBanditAxeTemplate,
                      content::kBanditClubTemplate, content::kBanditBowTemplate})
        weapons.insert(Make(name).attack.weaponKind);
    EXPECT_EQ(weapons.size(), 4u);
}

TEST_F(FighterTemplatesTest, ALevelCharactersSettingsTuneItsFighterAndBadOnesAreSaid) {
    content::LevelData level;
    content::LevelCharacter guard;
    guard.name = "guard";
    guard.templateName = std::string(content::kBanditSwordTemplate);
    // Four of the six settings are good. "near" is text where a distance is expected and "speed"
    // is not a known setting, which makes the two errors counted at the end.
    guard.settings = {{"sleeping", true}, {"fieldOfView", 60}, {"maxDetectDistance", 9},
                      {"maxHealth", 250}, {"minDetectDistance", "near"}, {"speed", 3}};
    level.characters.push_back(guard);
    GameObject& root = content::LevelBuilder::Build(level);
    // The built level is activated and run for one frame before anything is read, so the checks
    // see the state and health of a fighter that has started.
    root.SetActive(true);
    Frames(1);
    auto& ai = *root.transform().Find("guard")->gameObject().GetComponent<AIController>();
    EXPECT_EQ(ai.state(), AIState::Sleeping);
    EXPECT_FLOAT_EQ(ai.detection.fieldOfView, 60);
    EXPECT_FLOAT_EQ(ai.detection.maxDetectDistance, 9);
    EXPECT_FLOAT_EQ(ai.detection.minDetectDistance, 5);  // the template's, kept
    // Reads the current health and not the maximum, which shows that the level's 250 was in place
    // when the fighter's health was filled.
    EXPECT_EQ(ai.gameObject().GetComponent<HealthController>()->currentHealth, 250);
    int said = 0;
    // Each matching line adds one, as the condition converts to 0 or 1. The guard's name is part
    // of the match, so errors from elsewhere in the log are not counted.
    for (const LogLine& line : Debug::Recent(Debug::kRingSize))
        said += line.level == LogLevel::Error && line.text.find("guard: setting") != std::string::npos;
    EXPECT_EQ(said, 2);
}

}  // namespace
}  // namespace kage::testing
