/*
 * Runs the mission clock inside the full gameplay scene and checks its label, its one warning
 * sound and how it ends a mission. Briefed builds a scene with a chosen limit; Started goes on to
 * press play, while ShownBeforePlay switches the clock on and leaves play to the test. Time moves
 * only through Frames and Seconds, and outcomes are read from the label, the sound log and the
 * global Constants flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundLog.h"
#include "game/profile/Constants.h"
#include "tests/game/missions/MissionFixture.h"

namespace kage {
namespace {

using testing::kWarningClip;
using testing::MissionTest;

class TimeMenuManagerTest : public MissionTest {
  protected:
    // Mission 0 of `mode` with its clock set up and briefed (the scene of a mode without level
    // objects registers one itself).
    void Briefed(int mode, LevelMode levelMode, float limit) {
        // Each level gets the same settings, defend-the-base included, so the limit holds
        // whichever one the mode picks.
        Build(mode, 0, [&](std::vector<LevelManager*>& l) {
            for (LevelManager* level : l) {
                level->levelMode = levelMode;
                level->time = limit;
            }
        });
        // Gives the scene time to choose a level itself. Only when it has not is level 0
        // registered by hand, so that the clock has a limit to read.
        Frames(3);
        if (!hud->currentlyActiveLevel) hud->SetCurrentLevel(*levels[0]);
    }
    void Started(int mode, LevelMode levelMode, float limit) {
        Briefed(mode, levelMode, limit);
        hud->OnClick_StartGame();
    }
    // The clock switched on before play, so that its start value stays on show.
    void ShownBeforePlay(LevelMode levelMode, float limit) {
        Briefed(1, levelMode, limit);
        hud->timeMenu->gameObject().SetActive(true);
        Frames(1);
    }
    [[nodiscard]] static int Warnings() { return SoundLog::CountOf(kWarningClip); }
    TimeMenuManager& Timer() const { return *hud->timeMenu; }
};

TEST_F(TimeMenuManagerTest, AFiftyNineSecondLevelShowsFiftyNineAndWarnsWhenItShowsThirty) {
    ShownBeforePlay(LevelMode::Timed, 59);
    EXPECT_EQ(Clock(), "00 : 59");
    hud->OnClick_StartGame();
    std::string shownAtWarning;
    // Gives up after 60 * 40 = 2400 frames, which is 40 seconds at 60 frames a second. The label
    // drops from 59 to 30 in about 28 seconds, so a warning that never comes ends the loop and
    // fails the check below.
    for (int frame = 0; frame < 60 * 40 && Warnings() == 0; ++frame) {
        Frames(1);
        // The label is read in the very frame the sound was logged; a later read could already
        // show 29.
        if (Warnings() == 1) shownAtWarning = Clock();
    }
    EXPECT_EQ(shownAtWarning, "00 : 30");
    Seconds(10);
    EXPECT_EQ(Warnings(), 1) << "once per mission";
}

TEST_F(TimeMenuManagerTest, ATwentySecondLevelWarnsOnTheFirstTick) {
    Started(1, LevelMode::Timed, 20);
    // Pressing play alone must not warn. The limit is already below thirty, so the sound is due as
    // soon as the clock ticks.
    EXPECT_EQ(Warnings(), 0);
    Frames(2);
    EXPECT_EQ(Warnings(), 1);
}

struct TimeOutCase {
    int mode;
    bool lost;
};

class TimeOutTest : public TimeMenuManagerTest,
                    public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOutTest, TheCampaignsLoseAtZeroAndTheOtherModesPlayOnAtZero) {
    const TimeOutCase& c = GetParam();
    Started(c.mode, LevelMode::Timed, 2);
    Constants::isTimeOver = true;  // left from an earlier mission: the clock's start clears it
    Frames(1);
    EXPECT_FALSE(Constants::isTimeOver);
    // Set to true so that a loss has something to clear: it must turn false in the campaigns and
    // stay true in the other modes.
    Constants::isPlayerWin = true;
    // Runs past the two-second limit, so the next check also shows that the clock stops at zero
    // and does not go negative.
    Seconds(2.5f);
    EXPECT_EQ(Clock(), "00 : 00");
    EXPECT_EQ(Constants::isTimeOver, c.lost);
    EXPECT_EQ(Constants::isPlayerWin, !c.lost);
    EXPECT_EQ(Shown(hud->gameOverMenu), c.lost) << "the results open at once";
}

INSTANTIATE_TEST_SUITE_P(Modes, TimeOutTest,
                         ::testing::Values(TimeOutCase{1, true}, TimeOutCase{2, true},
                                           TimeOutCase{3, false}, TimeOutCase{4, false},
                                           TimeOutCase{5, false}));

TEST_F(TimeMenuManagerTest, AddedTimeShowsOnTheNextTick) {
    Started(1, LevelMode::Timed, 20);
    // Leaves about 5.1 seconds, clear of a whole second, so small timing differences cannot change
    // the label. Ten more give 15.1, and two frames later it still reads 15.
    Seconds(14.9f);
    ASSERT_EQ(Clock(), "00 : 05");
    Timer().AddTime(10);
    Frames(2);
    EXPECT_EQ(Clock(), "00 : 15");
}

TEST_F(TimeMenuManagerTest, ANewWaveGivesTheFullLimitBack) {
    Started(4, LevelMode::Timed, 90);
    Seconds(30);
    // Half a minute of play has brought the clock just under 60. The reset returns it to 90, not
    // to 60 + 90, and two frames take it just under that, to "01 : 29".
    ASSERT_EQ(Clock(), "00 : 59");
    Timer().ResetTimeAfterWave();
    Frames(2);
    EXPECT_EQ(Clock(), "01 : 29");
}

TEST_F(TimeMenuManagerTest, AnUnlimitedLevelShowsTheStartValueThenCountsUpAndNeverWarns) {
    ShownBeforePlay(LevelMode::Unlimited, 59);
    EXPECT_EQ(Clock(), "00 : 59") << "the start does not look at the level mode";
    hud->OnClick_StartGame();
    Frames(2);
    // Play replaces the 59 with a count from zero, since an unlimited level has nothing to count
    // down from.
    EXPECT_EQ(Clock(), "00 : 00");
    Seconds(65);
    // The count has passed thirty on its way up, so the silence checked next is not for want of
    // reaching it.
    EXPECT_EQ(Clock(), "01 : 05");
    EXPECT_EQ(Warnings(), 0);
    EXPECT_FALSE(Shown(hud->gameOverMenu));
}

TEST_F(TimeMenuManagerTest, TheClockStandsStillBeforePlayAndAfterTheEnd) {
    ShownBeforePlay(LevelMode::Timed, 59);
    Seconds(3);
    EXPECT_EQ(Clock(), "00 : 59");
    hud->OnClick_StartGame();
    // 59 - 0.5 = 58.5, which shows as 58. The following three seconds would bring it to 55 if the
    // end of the game did not stop the clock.
    Seconds(0.5f);
    EXPECT_EQ(Clock(), "00 : 58");
    Constants::isGameOver = true;
    Seconds(3);
    EXPECT_EQ(Clock(), "00 : 58");
}

TEST_F(TimeMenuManagerTest, TheLabelIsMinutesAndSecondsOfTwoDigitsAtLeast) {
    // Fractions are cut and not rounded: 5.9 shows 05 and 59.98 stays at 59. Minutes are not
    // turned into hours, so 6000 seconds give 100 and the label grows to three digits.
    for (auto [seconds, label] : std::vector<std::pair<float, const char*>>{{0, "00 : 00"},
                                                                            {5.9f, "00 : 05"},
                                                                            {65, "01 : 05"},
                                                                            {59.98f, "00 : 59"},
                                                                            {600, "10 : 00"},
                                                                            {6000, "100 : 00"}}) {
        EXPECT_EQ(TimeMenuManager::Label(seconds), label) << seconds;
    }
}

}  // namespace
}  // namespace kage
