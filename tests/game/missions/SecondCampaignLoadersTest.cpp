// The loaders that switch on what modes 2 and 3 show, since the scene's LevelLoader does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/missions/GameplayInstruction.h"
#include "game/missions/StoryTwoLevelLoader.h"
#include "game/missions/TeamBattleLoader.h"
#include "game/profile/Constants.h"
#include "tests/game/missions/MissionFixture.h"

namespace kage {
namespace {

using testing::Hidden;
using testing::MissionTest;

// One row of the table: the stored mode and mission going in, the level object and stored mission
// expected afterwards.
struct StoryTwoCase {
    int mode, mission;
    std::string active;  // "" for none
    int storedAfter;     // the profile's second-campaign mission afterwards
};

class StoryTwoLevelLoaderTest : public MissionTest,
                                public ::testing::WithParamInterface<StoryTwoCase> {};

TEST_P(StoryTwoLevelLoaderTest, SwitchesOnTheSecondCampaignsMission) {
    const StoryTwoCase& c = GetParam();
    Build(c.mode, 0);
    // Build stores only the first campaign's mission, so the second's is set here, before the
    // loader is added.
    PlayerPrefsManager::SetCurrentLevelOfStoryTwo(c.mission);
    auto& loader = GameObject::Create("StoryTwoLevelLoader").AddComponent<StoryTwoLevelLoader>();
    std::vector<GameObject*> places;
    for (const char* name : {"StoryTwo01", "StoryTwo02", "StoryTwo03"}) {
        places.push_back(&Hidden(loader.gameObject(), name));
        // The list is filled after the component was added to an active object, so the switching
        // has to happen during the frame that follows.
        loader.levels.emplace_back(*places.back());
    }
    Frames(1);
    std::string active;
    // Joins the names of all the places that are on. Two at once would give "StoryTwo01StoryTwo02"
    // and fail the comparison, so this also checks that at most one is on.
    for (const GameObject* place : places) {
        if (place->activeSelf()) active += place->name;
    }
    EXPECT_EQ(active, c.active);
    EXPECT_EQ(PlayerPrefsManager::GetCurrentLevelOfStoryTwo(), c.storedAfter);
    // The message is expected exactly when the stored mission was replaced. Mission 3 becomes 0,
    // so it must appear; mission 1 in mode 3 stays 1, so it must not.
    EXPECT_EQ(Debug::Contains("it starts over at its first mission"), c.mission != c.storedAfter);
}

// With three places the valid missions are 0 to 2. Missions 3 and -1 lie just outside at either
// end and both fall back to 0. In the other modes nothing is switched on and the stored mission is
// left alone.
INSTANTIATE_TEST_SUITE_P(Modes, StoryTwoLevelLoaderTest,
                         ::testing::Values(StoryTwoCase{2, 0, "StoryTwo01", 0},
                                           StoryTwoCase{2, 2, "StoryTwo03", 2},
                                           // Next after the last mission: the campaign starts over.
                                           StoryTwoCase{2, 3, "StoryTwo01", 0},
                                           StoryTwoCase{2, -1, "StoryTwo01", 0},
                                           StoryTwoCase{1, 1, "", 1}, StoryTwoCase{3, 1, "", 1},
                                           StoryTwoCase{4, 1, "", 1}));

class TeamBattleLoaderTest : public MissionTest {
  protected:
    // Adds what Build leaves out for team battle: an objective text, the instruction popup and a
    // field of its own. The loader is created last, when the field it points to is complete.
    void Place(int mode) {
        Build(mode, 0);
        // A fresh record with the extra objective replaces the one Build gave to the HUD.
        auto data = Data();
        data->teamBattleModeObjective = "Beat the rivals";
        hud->gameData = data;
        GameObject& line = Hidden(hud->gameObject(), "instructionPopup");
        hud->instructionPopup = line.AddComponent<GameplayInstruction>();
        hud->instructionPopup->instructionText =
            line.CreateChild("instructionText").AddComponent<Text>();
        GameObject& level = Hidden(loader->gameObject(), "teamBattle");
        field = &level.AddComponent<LevelManager>();
        GameObject& spawn = level.CreateChild("playerInsPos");
        // The mission levels place the hero at z = 5, so finding him at z = -19 proves that this
        // spawn point was used.
        spawn.transform().localPosition = {0, 0, -19};
        field->playerInsPos = spawn;
        field->cutSceneObjects.emplace_back(level.CreateChild("introCamera"));
        loader->teamBattle = level;
        GameObject::Create("TeamBattleLoader").AddComponent<TeamBattleLoader>().teamBattle = level;
    }
    // Set by Place and owned by the scene; it is not part of `levels`, so a configure function
    // would not reach it.
    LevelManager* field = nullptr;
};

// Team battle has no briefing: the loader sets the hero down and starts the battle itself.
TEST_F(TeamBattleLoaderTest, InTeamBattleTheFieldOpensAndTheBattleStartsAtOnce) {
    Place(3);
    // Nothing presses play in this test, so the started flag checked below can only come from the
    // scene itself.
    Frames(3);
    EXPECT_TRUE(field->gameObject().activeSelf());
    EXPECT_EQ(hud->currentlyActiveLevel.get(), field);
    EXPECT_TRUE(Constants::isGameStarted);
    EXPECT_TRUE(Shown(hud->playerControlsMenu));
    EXPECT_FALSE(Shown(hud->levelObjectiveMenu));
    EXPECT_FALSE(Shown(field->cutSceneObjects[0]));
    const PlayerSpawnerMenuManager& spawner = *hud->playerSpawnerMenuManager;
    // Stops the test here if no hero was made, as the next line would dereference an empty
    // reference.
    ASSERT_TRUE(spawner.currentPlayer);
    const Vector3 at = spawner.currentPlayer->transform().position();  // settling on no ground
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.z, -19);
    EXPECT_TRUE(Shown(hud->instructionPopup->gameObject()));
    EXPECT_EQ(hud->instructionPopup->instructionText->text, "Beat the rivals");
    // The objective's display time and the popup's hide delay run one after the other; the extra
    // 0.1 seconds carries the test past the end of both.
    Seconds(TeamBattleLoader::kObjectiveSeconds + GameplayInstruction::kHideDelay + 0.1f);
    EXPECT_FALSE(Shown(hud->instructionPopup->gameObject()));
}

class TeamBattleLoaderModeTest : public TeamBattleLoaderTest,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(TeamBattleLoaderModeTest, OtherModesLeaveTheFieldOff) {
    Place(GetParam());
    Frames(3);
    EXPECT_FALSE(field->gameObject().activeSelf());
    // The HUD may hold another level or none in these modes; what matters is that it does not hold
    // the field.
    EXPECT_NE(hud->currentlyActiveLevel.get(), field);
    EXPECT_FALSE(Constants::isGameStarted);
}

// Mode 3 is left out because it is the one in which the field opens.
INSTANTIATE_TEST_SUITE_P(Modes, TeamBattleLoaderModeTest, ::testing::Values(1, 2, 4, 5));

}  // namespace
}  // namespace kage
