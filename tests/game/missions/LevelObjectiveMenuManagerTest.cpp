/*
 * Checks the briefing panel from opening to play: which objective and button each mode shows, how
 * a cut scene delays the play button, and when the player is spawned. Level settings are changed
 * through Build's callback, then frames run so that the briefing opens and reads them. Play ends
 * the cut scene, closes the panel and starts the mission, and however often the briefing returns
 * there must be one hero. A separate fixture tests the timed instruction popup without a mission.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/missions/GameplayInstruction.h"
#include "game/profile/Constants.h"
#include "tests/game/missions/MissionFixture.h"

namespace kage {
namespace {

using testing::MissionTest;

class BriefingTest : public MissionTest {
  protected:
    [[nodiscard]] static bool Spawned() {
        return static_cast<bool>(PlayerSpawnerMenuManager::instance->currentPlayer);
    }
    // The briefing objects shown, as "campaign", "defend", "zombie", "play" ...
    [[nodiscard]] std::vector<std::string> ShownParts() const {
        std::vector<std::string> shown;
        // The result follows this order, so the expected lists must name the parts in the same
        // order.
        const std::vector<std::pair<const char*, Ref<GameObject>>> parts = {
            {"campaign", briefing->campaignObjectiveMenu},
            {"play", briefing->playButton},
            {"defend", briefing->defendBaseObjectiveMenu},
            {"defendPlay", briefing->defendBasePlayButton},
            {"zombie", briefing->zombieObjectiveMenu},
            {"zombiePlay", briefing->zombiePlayButton}};
        for (const auto& [name, object] : parts) {
            if (Shown(object)) shown.emplace_back(name);
        }
        return shown;
    }
};

// An empty list means that the mode has no briefing, and then no player may be spawned either.
struct ModeCase {
    int mode;
    std::vector<std::string> shown;
    const char* objective;  // the text the briefing ends on
    const char* hint;
};

class BriefingModeTest : public BriefingTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BriefingModeTest, ShowsTheObjectiveOfTheModeAndItsPlayButton) {
    const ModeCase& c = GetParam();
    // Differs from the mission index 1 given to Build, so the expected texts tell the sources
    // apart: mode 1 ends on "objective 1", mode 2 on "second objective 2".
    PlayerPrefsManager::SetCurrentLevelOfStoryTwo(2);
    Time::timeScale = 0;  // left frozen by whatever came before
    Build(c.mode, 1);
    hud->SetCurrentLevel(*levels[1]);  // modes without a level object are briefed by the scene
    Seconds(1.5f);                     // the tweened texts have run
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(ShownParts(), c.shown);
    // Modes 4 and 5 hold a tween component, so their text is read from the Text on the same
    // object; the other modes use the plain campaign text.
    const std::string objective =
        c.mode == 4   ? briefing->defendBaseObjectiveText->gameObject().GetComponent<Text>()->text
        : c.mode == 5 ? briefing->objectiveZobieText->gameObject().GetComponent<Text>()->text
                      : briefing->objectiveText->text;
    EXPECT_EQ(objective, c.objective);
    EXPECT_EQ(briefing->hintText->text, c.hint);
    EXPECT_EQ(Spawned(), !c.shown.empty())
        << "a level without cut scene has the player in it at once";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BriefingModeTest,
    ::testing::Values(ModeCase{1, {"campaign", "play"}, "objective 1", "hint 1"},
                      ModeCase{2, {"campaign", "play"}, "second objective 2", "second hint 2"},
                      ModeCase{3, {}, "", ""},
                      ModeCase{4, {"defend", "defendPlay"}, "Hold the gate", ""},
                      ModeCase{5, {"zombie", "zombiePlay"}, "Survive the night", ""},
                      ModeCase{6, {}, "", ""}));

TEST_F(BriefingTest, TheDefendTheBaseObjectiveIsSwitchedOnWithTheModesText) {
    Build(4, 0);
    Frames(3);
    const TweenText& tween = *briefing->defendBaseObjectiveText;
    // Needs the parents switched on as well, so a text inside a hidden panel would fail here.
    EXPECT_TRUE(tween.gameObject().activeInHierarchy());
    EXPECT_EQ(tween.gameObject().GetComponent<Text>()->text, "Hold the gate");
}

TEST_F(BriefingTest, ASkippableCutSceneShowsPlayAfterItsDelayAndPlayEndsItAndSpawnsThePlayer) {
    Build(1, 0, [](std::vector<LevelManager*>& l) {
        l[0]->haveCutScene = true;
        l[0]->cutSceneSkipTime = 4;
    });
    Frames(3);
    ASSERT_TRUE(Shown(briefing->campaignObjectiveMenu));
    // With the three frames before it this makes about 3.85 s, short of the skip time of 4; the
    // 0.3 s below brings it to about 4.15 s.
    Seconds(3.8f);
    EXPECT_FALSE(Shown(briefing->playButton));
    EXPECT_FALSE(Spawned()) << "the cut scene plays first";
    Seconds(0.3f);
    EXPECT_TRUE(Shown(briefing->playButton));

    // One press has to end the cut scene, spawn the player held back until now, close the briefing
    // and set the started flag.
    briefing->OnClick_PlayButton();
    EXPECT_TRUE(Constants::isGameStarted);
    EXPECT_FALSE(Shown(hud->levelObjectiveMenu));
    EXPECT_FALSE(levels[0]->cutSceneObjects[0]->activeSelf()) << "the cut scene is over";
    EXPECT_TRUE(Spawned());
    EXPECT_EQ(CountNamed(std::string(content::kHeroTemplate)), 1);
}

TEST_F(BriefingTest, AMustWatchCutSceneShowsNoPlayButtonAndSpawnsNobody) {
    Build(1, 0, [](std::vector<LevelManager*>& l) {
        l[0]->haveCutScene = true;
        l[0]->mustWatch = true;
    });
    // Long enough for a delayed play button to have appeared if mustWatch did not hold it back.
    Seconds(10);
    EXPECT_TRUE(Shown(briefing->campaignObjectiveMenu));
    EXPECT_FALSE(Shown(briefing->playButton));
    EXPECT_FALSE(Spawned());
    EXPECT_TRUE(levels[0]->cutSceneObjects[0]->activeSelf());
}

TEST_F(BriefingTest, PlayWithoutCutSceneStartsTheMissionWithTheOnePlayerSpawnedAtTheBriefing) {
    Build(1, 2);
    Frames(3);
    ASSERT_TRUE(Spawned());
    // Held so that the press can be shown to keep this hero instead of making a second one.
    const Ref<GameObject> hero = PlayerSpawnerMenuManager::instance->currentPlayer;
    briefing->OnClick_PlayButton();
    EXPECT_TRUE(Constants::isGameStarted);
    EXPECT_EQ(PlayerSpawnerMenuManager::instance->currentPlayer, hero);

    hud->ShowRespawnMenu();  // the briefing again: still one player
    Frames(1);
    EXPECT_TRUE(Shown(briefing->playButton));
    EXPECT_EQ(CountNamed(std::string(content::kHeroTemplate)), 1);
}

class GameplayInstructionTest : public testing::EngineTest {};

TEST_F(GameplayInstructionTest, ShowsOnlyTheLastInstructionAndHidesTwoGameSecondsAfterBeingAsked) {
    GameObject& panel = GameObject::Create("instructionPopup");
    auto& instruction = panel.AddComponent<GameplayInstruction>();
    instruction.instructionText = panel.CreateChild("instructionText").AddComponent<Text>();
    // Hidden first, so ShowInstruction has to switch the panel on itself.
    panel.SetActive(false);
    instruction.ShowInstruction("Wave 1");
    instruction.ShowInstruction("Wave 2");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(instruction.instructionText->text, "Wave 2");

    // The two seconds count from this call, not from the showing: the panel is still on at 1.9 s
    // and off at 2.1 s.
    instruction.HideDialouge();
    Seconds(1.9f);
    EXPECT_TRUE(panel.activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace kage
