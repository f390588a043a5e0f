/*
 * Drives the EnemyManager registry, first by direct reports and then through real deaths, and
 * checks which of them end a mission and with what flags. A report enters through EnemyKilled or
 * PlayerKilled, or starts from HealthController::Kill and is passed on by DeathHandler according
 * to its kind and the mode. The outcome shows in the static Constants flags and in the results
 * screen, which opens after a delay. Mode, mission number and flags are global state, so they are
 * set before the death is reported, and the loops call Fresh ahead of each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/FighterTemplates.h"
#include "content/templates/HeroTemplate.h"
#include "engine/scene/Templates.h"
#include "game/combat/DeathHandler.h"
#include "game/combat/EnemyLastPoint.h"
#include "game/combat/HitBody.h"
#include "packages/character/HealthController.h"
#include "tests/game/MissionTestKit.h"

namespace kage::testing {
namespace {

class EnemyManagerTest : public MissionTest {
  protected:
    // `count` enemies registered in order: enemy0, enemy1, ...
    std::vector<GameObject*> Enemies(int count) {
        std::vector<GameObject*> enemies;
        for (int i = 0; i < count; ++i) {
            // Plain objects without health are enough here, because the registry hears of a death
            // through EnemyKilled and needs only to recognise the object.
            enemies.push_back(&GameObject::Create("enemy" + std::to_string(i)));
            registry->AddEnemy(*enemies.back());
        }
        return enemies;
    }
    static void Flags(int count) {
        for (int i = 0; i < count; ++i) GameObject::Create("flag" + std::to_string(i)).tag = "Flag";
    }
    // The registry's level20 object, switched off.
    GameObject& Level20() {
        GameObject& o = GameObject::Create("level20");
        // Starts off, so that finding it on later can only come from a kill.
        o.SetActive(false);
        registry->level20 = o;
        return o;
    }
    int deadEvents = 0;
    void CountDeadEvents() {
        // The loop reuses one fixture object, so the counter is zeroed by hand. The exact counts
        // in the tests rely on one subscription per fresh start; a second would count each event
        // twice.
        deadEvents = 0;
        EnemyManager::onEnemyDead.Add([this] { ++deadEvents; });
    }
};

struct LastKill {
    int mission;
    int flags;  // objects tagged "Flag" at the last kill
    bool wins;
};

TEST_F(EnemyManagerTest, TheLastKillWinsOnlyTheMissionsOfElimination) {
    std::vector<LastKill> cases;
    // Together with mission 3 these two lists cover missions 0 to 19 once each. Mission 3 stands
    // apart because its result also depends on the flags left: three or none wins, one or two does
    // not.
    for (int m : {0, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17}) cases.push_back({m, 0, true});
    for (int m : {1, 6, 14, 18, 19}) cases.push_back({m, 0, false});
    cases.push_back({3, 3, true});   // no banner taken yet
    cases.push_back({3, 2, false});  // one banner taken: the banners decide
    cases.push_back({3, 1, false});
    cases.push_back({3, 0, true});   // every banner taken first: nothing else could end it
    for (const LastKill& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", flags " + std::to_string(c.flags));
        Fresh();
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(c.mission);
        Flags(c.flags);
        CountDeadEvents();
        auto enemies = Enemies(2);
        // Killed in the reverse of their registration, so removal cannot rest on the first entry
        // being the one reported. One enemy is left after this and no event may come; the next
        // kill raises it even in missions that are not won.
        registry->EnemyKilled(*enemies[1]);
        EXPECT_EQ(deadEvents, 0);
        registry->EnemyKilled(*enemies[0]);
        EXPECT_EQ(deadEvents, 1) << "raised whenever no enemy is left";
        if (c.wins) {
            EXPECT_TRUE(Won());
            EXPECT_TRUE(OpensAfter(3));
        } else {
            EXPECT_FALSE(Constants::isPlayerWin);
            EXPECT_TRUE(StaysOpen());
        }
    }
}

TEST_F(EnemyManagerTest, AReportOfAnUnknownObjectStillRunsTheRuleAgain) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(2);
    CountDeadEvents();
    auto enemies = Enemies(1);
    registry->EnemyKilled(*enemies[0]);
    ASSERT_TRUE(OpensAfter(3));
    // The results are switched off so that a second opening can be seen. The stranger removes
    // nothing, but the list is already empty, so the rule runs again: the event count goes from 1
    // to 2 and another 3 s delay begins.
    results->SetActive(false);
    GameObject& stranger = GameObject::Create("stranger");
    registry->EnemyKilled(stranger);
    EXPECT_EQ(deadEvents, 2);
    EXPECT_TRUE(OpensAfter(3)) << "a second delayed game over";
}

TEST_F(EnemyManagerTest, AStrangerReportLeavesTheRegisteredEnemiesAndADuplicateGoesOnceAtATime) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(0);
    auto enemies = Enemies(1);
    // The list keeps both entries for the one object. The stranger leaves 2, the first real report
    // takes one and the fight stays open, and the second takes the other and wins.
    registry->AddEnemy(*enemies[0]);  // registered twice
    registry->EnemyKilled(GameObject::Create("stranger"));
    EXPECT_EQ(registry->currentEnemies.size(), 2u);
    registry->EnemyKilled(*enemies[0]);
    EXPECT_EQ(registry->currentEnemies.size(), 1u);
    EXPECT_TRUE(StaysOpen());
    registry->EnemyKilled(*enemies[0]);
    EXPECT_TRUE(Won());
}

TEST_F(EnemyManagerTest, InTheFortressTheLastButOneKillOpensLevel20AndTheLastWinsNothing) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(19);
    GameObject& level20 = Level20();
    CountDeadEvents();
    auto enemies = Enemies(2);
    // One of two enemies is left now, which in mission 19 switches level20 on. The next kill
    // empties the list and raises the event, yet the results stay closed.
    registry->EnemyKilled(*enemies[0]);
    EXPECT_TRUE(level20.activeSelf());
    EXPECT_EQ(deadEvents, 0);
    registry->EnemyKilled(*enemies[1]);
    EXPECT_EQ(deadEvents, 1);
    EXPECT_TRUE(StaysOpen());
}

TEST_F(EnemyManagerTest, Level20StaysOffOutsideTheFortress) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(18);
    GameObject& level20 = Level20();
    auto enemies = Enemies(2);
    // The registry is in the same state as in the fortress test, with one of two enemies left; the
    // mission number alone makes the difference.
    registry->EnemyKilled(*enemies[0]);
    EXPECT_FALSE(level20.activeSelf());
}

TEST_F(EnemyManagerTest, TheHerosDeathSoonAfterAVictoryLeavesTheFlagsAtDefeat) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(0);
    // Raised by hand, so that the last check can tell a cleared flag from one never set.
    Constants::isTimeOver = true;
    registry->EnemyKilled(*Enemies(1)[0]);
    Seconds(1);
    registry->PlayerKilled();
    // The victory began a 3 s delay and 1 s has passed, so 2 s remain; the hero's death turns the
    // flags but does not start the wait over.
    EXPECT_TRUE(OpensAfter(2)) << "the victory's own delay still opens the results";
    EXPECT_FALSE(Constants::isPlayerWin);
    EXPECT_FALSE(Constants::isTimeOver);
}

class DeathHandlerTest : public EnemyManagerTest {
  protected:
    // A fighter of `kind` with its health, registered as the map marker would in mode 1.
    GameObject& Fighter(const std::string& name, DeathHandler::Kind kind) {
        // Health, handler, kind and registration are all in place before the single frame that
        // lets the components start, so a caller may kill the returned fighter at once.
        GameObject& o = GameObject::Create(name);
        o.AddComponent<HealthController>();
        o.AddComponent<DeathHandler>().kind = kind;
        if (kind == DeathHandler::Kind::Enemy) registry->AddEnemy(o);
        if (kind == DeathHandler::Kind::Companion) registry->AddCompanion(o);
        Frames(1);
        return o;
    }
};

TEST_F(DeathHandlerTest, OnlyTheFirstCampaignReportsEnemiesAndEveryModeClearsTheBody) {
    for (int mode : {1, 2, 4, 5}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Fresh();
        PlayerPrefsManager::SetMode(mode);
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(0);
        // Comparing with the total before the kill keeps the check valid whether or not Fresh
        // resets the stored number.
        const int killsBefore = PlayerPrefsManager::GetTotalEnemyKilled();
        GameObject& enemy = Fighter("bandit", DeathHandler::Kind::Enemy);
        enemy.GetComponent<HealthController>()->Kill();
        // In mode 1 the death is reported, so the list empties and mission 0 is won. In the other
        // modes the dead bandit stays listed, though the kill total still rises by one.
        EXPECT_EQ(registry->currentEnemies.empty(), mode == 1);
        EXPECT_EQ(Won(), mode == 1);
        EXPECT_EQ(PlayerPrefsManager::GetTotalEnemyKilled(), killsBefore + 1);
        // The two waits bracket the limit: the body is still there at 4.9 s and gone at 5.1 s.
        Seconds(4.9f);
        EXPECT_TRUE(enemy.activeSelf());
        Seconds(0.2f);
        EXPECT_FALSE(enemy.activeSelf()) << "the body goes 5 s after death";
    }
}

TEST_F(DeathHandlerTest, ACompanionsDeathChangesNothing) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(0);
    Fighter("bandit", DeathHandler::Kind::Enemy);
    GameObject& monk = Fighter("monk", DeathHandler::Kind::Companion);
    monk.GetComponent<HealthController>()->Kill();
    // The entry outlives the monk, so currentCompanion is a list of who registered and not of who
    // is alive.
    EXPECT_EQ(registry->currentCompanion.size(), 1u);
    EXPECT_EQ(registry->currentEnemies.size(), 1u);
    EXPECT_TRUE(StaysOpen());
    EXPECT_TRUE(monk.activeSelf());
}

TEST_F(DeathHandlerTest, TheTemplatesBindTheirDeaths) {
    PlayerPrefsManager::SetCurrentLevelOfStoryOne(0);
    content::RegisterFighterTemplates();
    GameObject* bandit = Instantiate(content::kBanditSwordTemplate, {0, 0, 0}, {});
    GameObject* companion = Instantiate(content::kCompanionTemplate, {3, 0, 0}, {});
    ASSERT_TRUE(bandit && companion);
    // The extra enemy keeps the list from emptying when the bandit dies: 2 entries become 1,
    // mission 0 is not won, and the results that open at the end belong to the hero's death.
    registry->AddEnemy(GameObject::Create("second"));
    Frames(1);  // their map markers register them in the first campaign
    ASSERT_EQ(registry->currentEnemies.size(), 2u);
    companion->GetComponent<HealthController>()->Kill();
    bandit->GetComponent<HealthController>()->Kill();
    EXPECT_EQ(registry->currentEnemies.size(), 1u) << "the bandit's death took it out";
    EXPECT_EQ(registry->currentCompanion.size(), 1u) << "a companion's death does not";

    GameObject& hero = GameObject::Create("hero");
    content::BuildHero(hero);
    Frames(1);
    Constants::isTimeOver = true;
    hero.GetComponent<HealthController>()->Kill();
    EXPECT_FALSE(Constants::isPlayerWin);
    EXPECT_FALSE(Constants::isTimeOver);
    EXPECT_TRUE(OpensAfter(3));
}

TEST_F(EnemyManagerTest, OnlyABodyWithAHitBodyBreachesTheLastPointInEveryMode) {
    for (int mode : {1, 4, 5}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Fresh();
        PlayerPrefsManager::SetMode(mode);
        Volume<EnemyLastPoint>("EnemyLastPoint");
        GameObject& hero = Walker();
        // The intruder waits far outside while the hero tries the volume. It gets its HitBody
        // before it moves in, so the component is there at the moment of entry.
        GameObject& intruder = Walker("Enemy", {-50, 0, 50});
        Move(hero, {0, 0, 0});
        EXPECT_TRUE(StaysOpen(2)) << "the hero carries no hit body";
        intruder.AddComponent<HitBody>();
        Move(intruder, {0.5f, 0, 0});
        EXPECT_TRUE(Lost());
        EXPECT_TRUE(OpensAfter(1));
    }
}

}  // namespace
}  // namespace kage::testing
