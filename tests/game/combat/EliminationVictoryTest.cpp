/*
 * Builds a small level object that carries an EliminationVictory component and checks when the
 * deaths of its fighters win the mission. The level is created inactive, filled with fighters as
 * its children and only then switched on, so the watch starts with its enemies in place. One frame
 * later the tests kill through HealthController and read the outcome from enemiesLeft and the
 * mission kit's Won, StaysOpen and OpensAfter.
 */
#include <gtest/gtest.h>

#include "content/templates/FighterTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/Templates.h"
#include "game/combat/EliminationVictory.h"
#include "packages/character/HealthController.h"
#include "tests/game/MissionTestKit.h"

namespace kage::testing {
namespace {

class EliminationVictoryTest : public MissionTest {
  protected:
    void SetUp() override {
        MissionTest::SetUp();
        content::RegisterFighterTemplates();
        level = &GameObject::Create("StoryTwo01");
        level->SetActive(false);
        watch = &level->AddComponent<EliminationVictory>();
    }
    GameObject& Place(std::string_view templateName, Vector3 at) {
        // Parenting to the level's transform is what makes a fighter one of the level's own.
        return *Instantiate(templateName, at, Quaternion::identity(), &level->transform());
    }
    static void Kill(GameObject& fighter) { fighter.GetComponent<HealthController>()->Kill(); }

    GameObject* level = nullptr;
    EliminationVictory* watch = nullptr;
};

// The registry holds no one outside the first campaign: the level's own watch ends the fight,
// counting its enemies only (not its companions, not a fighter of another level).
TEST_F(EliminationVictoryTest, TheLastEnemyOfItsLevelWinsAfterThreeSeconds) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        Fresh();
        PlayerPrefsManager::SetMode(mode);
        GameObject& sword = Place(content::kBanditSwordTemplate, {0, 0, 10});
        GameObject& archer = Place(content::kBanditBowTemplate, {4, 0, 10});
        GameObject& ally = Place(content::kCompanionTemplate, {0, 0, -4});
        Instantiate(content::kBanditAxeTemplate, {40, 0, 40});  // not of this level
        level->SetActive(true);
        Frames(1);
        // Four fighters stand in the scene but two count: the ally is a child of the level yet no
        // enemy, and the axe bandit is an enemy yet no child.
        EXPECT_EQ(watch->enemiesLeft(), 2);

        // The ally's death takes nothing off the count, so after these two kills it is 2 - 1 = 1.
        Kill(ally);
        Kill(sword);
        EXPECT_EQ(watch->enemiesLeft(), 1);
        EXPECT_TRUE(StaysOpen());
        EXPECT_FALSE(Constants::isPlayerWin);
        Kill(archer);
        EXPECT_TRUE(Won());
        EXPECT_TRUE(OpensAfter(EliminationVictory::kVictoryDelay));
    }
}

TEST_F(EliminationVictoryTest, ALevelWithoutEnemiesSaysSoAndNeverWins) {
    PlayerPrefsManager::SetMode(2);
    // The level's one fighter is a companion, already dead at the start; neither that death nor a
    // count of zero may pass for a victory.
    Kill(Place(content::kCompanionTemplate, {0, 0, 0}));
    level->SetActive(true);
    Frames(1);
    EXPECT_TRUE(Debug::Contains("EliminationVictory: StoryTwo01 has no enemy to defeat"));
    EXPECT_TRUE(StaysOpen());
}

}  // namespace
}  // namespace kage::testing
