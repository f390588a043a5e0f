/*
 * Checks the mission card: its figures, and the objective that types itself letter by letter with
 * a sound for each. Open() starts the typing for the chosen mission; choosing another starts it
 * over and Play halts it. Time passes only through Frames() and Seconds().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/menus/LevelObjective.h"
#include "tests/game/menus/LevelSelectionFixture.h"

namespace kage {
namespace {

using testing::kMissions;
using testing::LevelSelectionTest;

// The length of one frame in seconds, used as the unit for timing tolerances.
constexpr double kFrame = 1.0 / 60;

class MissionCard : public LevelSelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissionCard, ShowsTheMissionsTitleFiguresAndTypedObjective) {
    const int mission = GetParam();
    PlayerPrefsManager::SetLevelsOfStory_One(kMissions);
    Open();
    card->SetObjectiveIndex(mission);

    EXPECT_EQ(card->counter, mission);
    EXPECT_EQ(card->missionCounterText->text, "MISSION NO. Mission " + std::to_string(mission));
    EXPECT_EQ(card->expText->text, "75");
    EXPECT_EQ(card->levelCashText->text, std::to_string(100 + mission));
    EXPECT_EQ(card->energyCost->text, mission == 0 ? "2" : "1");
    EXPECT_EQ(Typed(), "");
    // The longest objective here, "Objective 19", has 12 letters and ends after about 0.1 + 11 *
    // 0.2 = 2.3 seconds.
    Seconds(5);
    EXPECT_EQ(Typed(), "Objective " + std::to_string(mission));
}

INSTANTIATE_TEST_SUITE_P(Missions, MissionCard, ::testing::Values(0, 7, 19));

TEST_F(LevelSelectionTest, TheObjectiveIsTypedOneLetterEveryFifthOfASecondWithACueEach) {
    Open();  // types mission 0's "Objective 0"
    const double start = Time::time;
    const std::string objective = "Objective 0";
    std::vector<double> letterTimes;
    // The limit of 5 seconds ends the loop if the typing stalls, so the test fails instead of
    // hanging.
    while (Typed().size() < objective.size() && Time::time - start < 5) {
        Frames(1);
        while (letterTimes.size() < Typed().size()) letterTimes.push_back(Time::time - start);
        ASSERT_EQ(TypingCues(), static_cast<int>(Typed().size())) << "one cue with each letter";
    }
    ASSERT_EQ(Typed(), objective);
    for (size_t k = 0; k < letterTimes.size(); ++k) {
        // Letter 10, the last, is due at 0.1 + 0.2 * 10 = 2.1 seconds. Letters appear on whole
        // frames, hence the margin of one and a half.
        EXPECT_NEAR(letterTimes[k], 0.1 + 0.2 * static_cast<double>(k), 1.5 * kFrame)
            << "letter " << k;
    }
    Seconds(1);
    EXPECT_EQ(TypingCues(), static_cast<int>(objective.size()));
}

TEST_F(LevelSelectionTest, ChoosingAnotherMissionRestartsTheTypingFromEmpty) {
    PlayerPrefsManager::SetLevelsOfStory_One(3);
    Open();
    Seconds(0.5f);
    ASSERT_FALSE(Typed().empty());
    levels->LoadLevel(1);
    EXPECT_EQ(Typed(), "");
    Seconds(3);
    EXPECT_EQ(Typed(), "Objective 1");
}

TEST_F(LevelSelectionTest, PlayStopsTheTypingWhereItIs) {
    Open();
    Seconds(0.5f);
    const std::string shown = Typed();
    const int cues = TypingCues();
    ASSERT_FALSE(shown.empty());
    levels->PlayLevel();
    // Long enough for the rest of the text to appear if typing went on.
    Seconds(2);
    EXPECT_EQ(Typed(), shown);
    EXPECT_EQ(TypingCues(), cues);
}

}  // namespace
}  // namespace kage
