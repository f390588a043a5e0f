/*
 * Checks the results screen at the end of a mission. A test sets the stored mode, missions, cash
 * and experience, then opens the results with an ending whose flags choose the panel. Opening
 * freezes the game and, in the same step, pays rewards, adds experience, unlocks missions and logs
 * events, so the profile has to be ready beforehand. Buttons then collect or double the reward,
 * skip the mission or leave for another scene. Because game time stands still, the countdown and
 * the running numbers depend on real time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/game/missions/ResultsFixture.h"

namespace kage::testing {
namespace {

using Prefs = PlayerPrefsManager;

// ---- choosing the screen ----

struct ScreenCase {
    const char* name;
    // How the mission ended; with no flag set it is a plain death.
    Ending ending;
    const char* screen;  // the panel shown, or "" for none
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultsScreenTest : public ResultsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ResultsScreenTest, OpeningFreezesTheGameShowsOneScreenAndClearsEveryFlag) {
    const ScreenCase& c = GetParam();
    Prefs::SetMode(1);
    // Set by hand so that the check for cleared flags has a started game to clear.
    Constants::isGameStarted = true;
    Open(c.ending);

    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Cues(kCoinCounter), 1);
    const std::vector<std::pair<std::string, Ref<GameObject>>> screens = {
        {"failedMenu", results->failedMenu},
        {"collectRewardMenu", results->collectRewardMenu},
        {"resultDefendBaseMenu", results->resultDefendBaseMenu},
        {"resultZombieMenu", results->resultZombieMenu}};
    // Checks the hidden panels as well as the shown one. An empty name matches none of them, so
    // all four must then be hidden.
    for (const auto& [name, panel] : screens) EXPECT_EQ(Shown(panel), name == c.screen) << name;
    // The flags choose the screen, so one left set could bring up the wrong panel at the next
    // ending.
    for (bool flag : {Constants::isGameOver, Constants::isPlayerWin, Constants::isLevelMode,
                      Constants::isPvPMode, Constants::isDefendBaseMode, Constants::isZombieMode,
                      Constants::isGameStarted, Constants::isTimeOver}) {
        EXPECT_FALSE(flag);
    }
}

// The cases pin the order in which flags count. A missing win beats every mode, the campaign beats
// PvP, PvP beats defend-the-base and that beats zombie. PvP therefore shows nothing even when the
// defend-the-base flag is set too.
INSTANTIATE_TEST_SUITE_P(
    Flags, ResultsScreenTest,
    ::testing::Values(
        ScreenCase{"death", {}, "failedMenu"},
        ScreenCase{"timeOver", {.timeOver = true}, "failedMenu"},
        ScreenCase{"lostInAnyMode", {.levelMode = true, .defendBase = true}, "failedMenu"},
        ScreenCase{"campaign", {.win = true, .levelMode = true}, "collectRewardMenu"},
        ScreenCase{
            "campaignOverPvp", {.win = true, .levelMode = true, .pvp = true}, "collectRewardMenu"},
        ScreenCase{"defendBase", {.win = true, .defendBase = true}, "resultDefendBaseMenu"},
        ScreenCase{"defendBaseBeforeZombie",
                   {.win = true, .defendBase = true, .zombie = true},
                   "resultDefendBaseMenu"},
        ScreenCase{"zombie", {.win = true, .zombie = true}, "resultZombieMenu"},
        ScreenCase{"pvpShowsNothing", {.win = true, .pvp = true, .defendBase = true}, ""},
        ScreenCase{"aWinOfNoModeShowsNothing", {.win = true}, ""}));

// ---- campaign victory ----

struct VictoryCase {
    const char* name;
    int mode, mission, open;  // mission and open of the mode's campaign
    // The open count of the same campaign after the win.
    int openAfter;
    bool nextShown, homeShown;
    std::vector<std::string> events;
};

void PrintTo(const VictoryCase& c, std::ostream* os) {
    *os << c.name;
}

class CampaignVictoryTest : public ResultsTest,
                            public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(CampaignVictoryTest, PaysTheRewardOpensTheNextMissionFromTheFurthestAndSetsTheButtons) {
    const VictoryCase& c = GetParam();
    MakeAnalyticsManager();
    // Lets the analytics service answer; events logged before that are dropped.
    Frames(1);
    Prefs::SetMode(c.mode);
    Prefs::SetCash(1000);
    // In mode 2 the first campaign gets other numbers, 7 and 8, so reading the wrong campaign
    // would show up. In the remaining modes both campaigns hold the same values.
    Prefs::SetCurrentLevelOfStoryOne(c.mode == 2 ? 7 : c.mission);
    Prefs::SetCurrentLevelOfStoryTwo(c.mission);
    Prefs::SetLevelsOfStory_One(c.mode == 2 ? 8 : c.open);
    Prefs::SetLevelsOfStory_Two(c.open);
    Open(CampaignWin());

    // The reward is drawn between 100 and 199, so the test takes the amount from the cash and
    // holds the labels against it.
    const int paid = Prefs::GetCash() - 1000;
    EXPECT_GE(paid, 100);
    EXPECT_LT(paid, 200);
    EXPECT_EQ(Final(results->collectRewardText), std::to_string(paid));
    EXPECT_EQ(Final(results->lvlCompleteCashRewardText), std::to_string(paid));
    EXPECT_EQ(Final(results->lvlCompleteCurrentCashText), "1000");
    EXPECT_EQ(Final(results->lvlCompleteTotalCashText), std::to_string(1000 + paid));
    EXPECT_FALSE(Shown(results->lvlCompleteHeadshotsText));
    EXPECT_FALSE(Shown(results->lvlCompleteEnemyKilledText));
    EXPECT_EQ(Cues(kLevelComplete), 1);
    // Only the campaign being played is read back, since that is the one the win may advance.
    EXPECT_EQ(c.mode == 2 ? Prefs::GetLevelsOfStory_Two() : Prefs::GetLevelsOfStory_One(),
              c.openAfter);
    EXPECT_EQ(Shown(results->nextButton), c.nextShown);
    EXPECT_EQ(Shown(results->homeButton), c.homeShown);
    EXPECT_EQ(MissionEvents(), c.events);

    Seconds(0.6f);  // the counts run although the game is frozen
    // Final was compared right after opening; the label itself is compared only now that the count
    // has had time to reach its end.
    EXPECT_EQ(Label(results->collectRewardText), std::to_string(paid));
}

// A mission is the furthest when its index + 1 equals the open count. Mission 3 with 4 open raises
// the count to 5, while with 5 open it is a replay and changes nothing. Mission 19 still raises 20
// to 21 but offers home instead of next. Modes 2, 3 and 4 leave both buttons as they were, and
// mode 4 logs the first campaign's index, 6, as "61".
INSTANTIATE_TEST_SUITE_P(
    Missions, CampaignVictoryTest,
    ::testing::Values(
        VictoryCase{
            "furthestOpensNext", 1, 3, 4, 5, true, false, {"mission_completed level_complete_31"}},
        VictoryCase{
            "replayOpensNothing", 1, 3, 5, 5, true, false, {"mission_completed level_complete_31"}},
        VictoryCase{
            "lastShowsHome", 1, 19, 20, 21, false, true, {"mission_completed level_complete_191"}},
        VictoryCase{"secondCampaignNoEventsButtonsAsAuthored", 2, 2, 3, 4, false, false, {}},
        VictoryCase{"defendBaseModeReportsTheFirstCampaignsIndex",
                    4,
                    6,
                    1,
                    1,
                    false,
                    false,
                    {"mission_completed defend_the_base_complete61"}},
        VictoryCase{"teamBattleNothingMore", 3, 0, 1, 1, false, false, {}}));

TEST_F(ResultsTest, TheDoubleRewardAmountComesFromTheMissionsCash) {
    struct Case {
        int mode, mission, low;
    };
    // This amount is separate from the 100 to 199 the victory pays. It lies up to 49 above a base
    // chosen by campaign and mission: the first mission gives 200 to 249.
    for (const Case c : {Case{1, 0, 200}, Case{1, 12, 800}, Case{2, 9, 1500}}) {
        Prefs::SetMode(c.mode);
        Prefs::SetCurrentLevelOfStoryOne(c.mission);
        Prefs::SetCurrentLevelOfStoryTwo(c.mission);
        Reopen(CampaignWin());
        EXPECT_GE(results->RewardCash(), c.low) << c.mode << "/" << c.mission;
        EXPECT_LT(results->RewardCash(), c.low + 50) << c.mode << "/" << c.mission;
    }
}

TEST_F(ResultsTest, AMissionBeyondTheCashTableIsAnErrorThatKeepsThePaidReward) {
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(25);
    Prefs::SetLevelsOfStory_One(26);
    Open(CampaignWin());
    EXPECT_TRUE(Debug::Contains("GameOverMenuManager: no level cash for mission 25"));
    // With no entry to draw from, RewardCash stays at the amount the victory paid.
    EXPECT_EQ(Final(results->collectRewardText), std::to_string(results->RewardCash()));
    // The error does not stop the unlocking: 25 + 1 = 26 is the furthest mission, so 27 are open.
    EXPECT_EQ(Prefs::GetLevelsOfStory_One(), 27);
}

TEST_F(ResultsTest, TheDoubleRewardPaysTheMissionsAmountAndShowsItDoubled) {
    auto& ads = StartAds();
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(4);
    Prefs::SetCash(50);
    Open(CampaignWin());
    // Lets the running numbers finish, so that the labels read further down hold what the doubling
    // wrote.
    Seconds(0.6f);
    const int amount = results->RewardCash();
    // Already contains the reward paid at opening; the doubling comes on top of it.
    const int before = Prefs::GetCash();
    // SetCash adds to the balance, so a listener that survived the doubling would leave one cash
    // too many at the last check.
    ads.OnUserEarnedRewardEvent.Add([] { Prefs::SetCash(1); });

    results->DoubleTheReward();

    EXPECT_EQ(Prefs::GetCash(), before + amount);
    // The label shows twice the amount although only one amount is added here: for 300 it reads
    // 600 while the cash grows by 300.
    EXPECT_EQ(Label(results->lvlCompleteCashRewardText), "Reward : " + std::to_string(2 * amount));
    EXPECT_EQ(Label(results->lvlCompleteTotalCashText),
              "Total Cash: " + std::to_string(before + amount));
    EXPECT_FALSE(Shown(results->lvlCompleteCurrentCashText));
    EXPECT_FALSE(Shown(results->doubleRewardButton));
    ads.OnUserEarnedRewardEvent.Invoke();
    EXPECT_EQ(Prefs::GetCash(), before + amount) << "its earned-reward listeners are gone";
}

// ---- experience ----

struct ExperienceCase {
    const char* name;
    int before;
    // Experience granted for a win; a defeat adds none.
    int perWin;
    Ending ending;
    int after;
    int level;  // 0: unchanged
};

void PrintTo(const ExperienceCase& c, std::ostream* os) {
    *os << c.name;
}

class ExperienceTest : public ResultsTest, public ::testing::WithParamInterface<ExperienceCase> {};

TEST_P(ExperienceTest, OnlyATotalStandingOnAMarkRaisesTheLevel) {
    const ExperienceCase& c = GetParam();
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(5);
    Prefs::SetExperience(c.before);
    // Starts at level 1, which is also what a case with level 0, meaning unchanged, expects to
    // find afterwards.
    Prefs::SetCurrentPlayerLevel(1);
    data->levelExperience = c.perWin;
    Open(c.ending);
    EXPECT_EQ(Prefs::GetExperience(), c.after);
    EXPECT_EQ(Prefs::GetCurrentPlayerLevel(), c.level == 0 ? 1 : c.level);
    // A raise stores 3 here. This tells a raise to level 1 apart from no raise, as both leave the
    // level at 1.
    EXPECT_EQ(Prefs::GetShowLevelUpMenu(), c.level == 0 ? 0 : 3);
}

constexpr Ending kWin{.win = true, .levelMode = true};
constexpr Ending kBaseWin{.win = true, .defendBase = true};
constexpr Ending kZombieWin{.win = true, .zombie = true};
constexpr Ending kLoss{};

// The total after the mission must equal a mark exactly: 200 + 100 = 300 gives level 2, while 250
// + 100 = 350 jumps over the mark and gives nothing. The check also runs after a defeat, so a
// total already on 300 raises again. 1400 and 1700 both give level 6, and 3100 lies beyond the
// last mark tested.
INSTANTIATE_TEST_SUITE_P(
    Marks, ExperienceTest,
    ::testing::Values(ExperienceCase{"winTo300", 200, 100, kWin, 300, 2},
                      ExperienceCase{"lossOn300RaisesAgain", 300, 100, kLoss, 300, 2},
                      ExperienceCase{"lossBetweenMarks", 250, 100, kLoss, 250, 0},
                      ExperienceCase{"winTo1400", 1300, 100, kWin, 1400, 6},
                      ExperienceCase{"winTo1700IsStill6", 1600, 100, kWin, 1700, 6},
                      ExperienceCase{"winTo2000", 1900, 100, kWin, 2000, 7},
                      ExperienceCase{"winTo3000", 2900, 100, kWin, 3000, 10},
                      ExperienceCase{"above3000", 3000, 100, kWin, 3100, 0},
                      ExperienceCase{"betweenMarks", 250, 100, kWin, 350, 0},
                      ExperienceCase{"defendBaseWinPays", 0, 100, kBaseWin, 100, 1},
                      ExperienceCase{"zombieWinPays", 700, 100, kZombieWin, 800, 4}));

// ---- defend-the-base and zombie victories ----

// These screens draw no reward: they pay what the mode's ending handed over, else nothing.
struct ModeRewardCase {
    const char* name;
    Ending ending;
    // No value means SetRewardCash is not called at all, which must pay the same as zero.
    std::optional<int> handedOver;
    int paid;
};

void PrintTo(const ModeRewardCase& c, std::ostream* os) {
    *os << c.name;
}

class ModeRewardTest : public ResultsTest, public ::testing::WithParamInterface<ModeRewardCase> {};

TEST_P(ModeRewardTest, PaysAndShowsTheRewardTheEndingHandedOver) {
    const ModeRewardCase& c = GetParam();
    Prefs::SetMode(c.ending.zombie ? 5 : 4);
    Prefs::SetCash(300);
    // Has to come before opening, because opening pays whatever has been handed over.
    if (c.handedOver) results->SetRewardCash(*c.handedOver);
    Open(c.ending);
    const bool zombie = c.ending.zombie;
    const GameOverMenuManager& r = *results;
    EXPECT_EQ(Prefs::GetCash(), 300 + c.paid);
    EXPECT_EQ(Final(zombie ? r.resultZombieCashRewardText : r.resultDefendBaseCashRewardText),
              std::to_string(c.paid));
    EXPECT_EQ(Final(zombie ? r.resultZombieCurrentCashText : r.resultDefendBaseCurrentCashText),
              "300");
    EXPECT_EQ(Final(zombie ? r.resultZombieTotalCashText : r.resultDefendBaseTotalCashText),
              std::to_string(300 + c.paid));
}

// 300 + 240 gives 540, and a reward of -30 counts as 0, so it cannot take cash away.
INSTANTIATE_TEST_SUITE_P(
    Endings, ModeRewardTest,
    ::testing::Values(ModeRewardCase{"baseWithNothingHandedOver", kBaseWin, std::nullopt, 0},
                      ModeRewardCase{"baseHandedOver", kBaseWin, 240, 240},
                      ModeRewardCase{"zombieWithNothingHandedOver", kZombieWin, std::nullopt, 0},
                      ModeRewardCase{"zombieHandedOver", kZombieWin, 500, 500},
                      ModeRewardCase{"aNegativeRewardPaysNothing", kZombieWin, -30, 0}));

TEST_F(ResultsTest, At150AWinOnlyTheMarks300And3000AreMet) {
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(5);
    // Totals go up in steps of 150. 300 is reached at the second win and 3000 at the twentieth,
    // while 800, 1400 and 2000 are no multiples of 150 and are stepped over.
    data->levelExperience = 150;
    std::vector<int> raised;  // total, then level, at every raise
    for (int win = 1; win <= 22; ++win) {
        Prefs::SetShowLevelUpMenu(0);  // the menu takes the popup away between missions
        Reopen(CampaignWin());
        // The flag was cleared just before this win, so a 3 comes from this win and not from an
        // earlier one.
        if (Prefs::GetShowLevelUpMenu() == 3) {
            raised.push_back(Prefs::GetExperience());
            raised.push_back(Prefs::GetCurrentPlayerLevel());
        }
    }
    EXPECT_EQ(Prefs::GetExperience(), 3300);
    EXPECT_EQ(raised, (std::vector<int>{300, 2, 3000, 10}));
}

// ---- defeat ----

struct DefeatCase {
    const char* name;
    // The mission and the open count are given to both campaigns, so the mode alone decides which
    // pair is used.
    int mode, cash, mission, open;
    bool timeOver;
    bool skipShown;
    const char* reason;
    std::vector<std::string> events;
};

void PrintTo(const DefeatCase& c, std::ostream* os) {
    *os << c.name;
}

class DefeatTest : public ResultsTest, public ::testing::WithParamInterface<DefeatCase> {};

TEST_P(DefeatTest, ShowsTheCashTheReasonAndSkipOnlyWhenAffordableOnTheFurthestMission) {
    const DefeatCase& c = GetParam();
    MakeAnalyticsManager();
    Frames(1);
    Prefs::SetMode(c.mode);
    Prefs::SetCash(c.cash);
    Prefs::SetCurrentLevelOfStoryOne(c.mission);
    Prefs::SetLevelsOfStory_One(c.open);
    Prefs::SetCurrentLevelOfStoryTwo(c.mission);
    Prefs::SetLevelsOfStory_Two(c.open);
    results->skipButton->SetActive(true);  // as authored: other modes leave it so
    Open({.timeOver = c.timeOver});

    EXPECT_EQ(Shown(results->skipButton), c.skipShown);
    EXPECT_EQ(Final(results->reasonToFailText), c.reason);
    EXPECT_EQ(Final(results->resultFailedTotalCashText), std::to_string(c.cash));
    EXPECT_TRUE(Shown(results->resultRewardTotalCashText));
    EXPECT_TRUE(Shown(results->resultEnemyKilledTotalCashText));
    // Compared after opening, so a reward paid by mistake would show here.
    EXPECT_EQ(Prefs::GetCash(), c.cash) << "a defeat pays nothing";
    EXPECT_EQ(Cues(kLevelComplete), 0);
    EXPECT_EQ(MissionEvents(), c.events);
}

// Skipping costs 500 and needs the furthest mission: 500 cash on mission 3 of 4 open is enough,
// 499 is one short, and mission 2 of 4 is not the furthest. Mode 4 shows the button even with no
// cash, because it leaves the button alone. Only the first campaign logs a failure here.
INSTANTIATE_TEST_SUITE_P(
    Defeats, DefeatTest,
    ::testing::Values(
        DefeatCase{"affordableFurthest",
                   1,
                   500,
                   3,
                   4,
                   false,
                   true,
                   "YOU DIED !",
                   {"mission_failed level_fail_31"}},
        DefeatCase{"oneCashShort",
                   1,
                   499,
                   3,
                   4,
                   false,
                   false,
                   "YOU DIED !",
                   {"mission_failed level_fail_31"}},
        DefeatCase{"notTheFurthest",
                   1,
                   900,
                   2,
                   4,
                   false,
                   false,
                   "YOU DIED !",
                   {"mission_failed level_fail_21"}},
        DefeatCase{
            "timeOver", 1, 900, 0, 1, true, true, "TIME OVER !", {"mission_failed level_fail_01"}},
        DefeatCase{"secondCampaignNoEvent", 2, 600, 1, 2, false, true, "YOU DIED !", {}},
        DefeatCase{"secondCampaignNotFurthest", 2, 600, 0, 2, false, false, "YOU DIED !", {}},
        DefeatCase{"otherModesLeaveSkipAsItIs", 4, 0, 0, 1, false, true, "YOU DIED !", {}}));

// ---- collecting the reward ----

TEST_F(ResultsTest, RateUsComesAtEveryThirdCollectionOfARunUntilThePlayerRated) {
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(2);
    std::vector<int> asked;
    for (int collection = 1; collection <= 7; ++collection) {
        if (collection == 7) Prefs::SetRateGame(3);
        Reopen(CampaignWin());
        // Hidden before each collection, so that a menu still open from the last one is not
        // counted again.
        results->RateUsMenu->SetActive(false);
        results->OnClick_CollectReward();
        if (Shown(results->RateUsMenu)) asked.push_back(collection);
    }
    // The 9th would ask, but the player rated at the 7th: the count still went on.
    Prefs::SetRateGame(0);
    Reopen(CampaignWin());
    results->OnClick_CollectReward();
    EXPECT_EQ(asked, (std::vector<int>{3, 6}));
    EXPECT_FALSE(Shown(results->RateUsMenu)) << "the 8th collection";
    // One ahead of the eight collections made: the counter holds the number of the next one.
    EXPECT_EQ(GameOverMenuManager::rateScreenCounter, 9);
}

TEST_F(ResultsTest, CollectingAfterTheFirstMissionShowsTheTutorialVictoryAndSetsItsFlags) {
    struct Case {
        int mission;
        bool tutorialPanel;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        Prefs::SetMode(1);
        Prefs::SetTutorials(0);
        Prefs::SetAutoFireMode(0);
        Prefs::SetCurrentLevelOfStoryOne(c.mission);
        // Both panels are hidden first, or the one shown for the earlier case would still be open
        // in the next.
        results->victoryMenu->SetActive(false);
        results->victoryTutorialMenu->SetActive(false);
        Reopen(CampaignWin());
        SoundLog::Clear();
        results->OnClick_CollectReward();
        EXPECT_FALSE(Shown(results->collectRewardMenu));
        EXPECT_EQ(Shown(results->victoryTutorialMenu), c.tutorialPanel) << c.mission;
        EXPECT_EQ(Shown(results->victoryMenu), !c.tutorialPanel) << c.mission;
        // Only the first mission, index 0, stores 3 in both settings; after mission 1 they stay at
        // 0.
        EXPECT_EQ(Prefs::GetTutorials(), c.tutorialPanel ? 3 : 0);
        EXPECT_EQ(Prefs::GetAutoFireMode(), c.tutorialPanel ? 3 : 0);
        EXPECT_EQ(Cues(kClick), 1);
    }
}

// ---- ads ----

TEST_F(ResultsTest, ACollectedRewardCountsDownInRealTimeThenAsksForAnInterstitial) {
    StartAds();
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(2);
    Open(CampaignWin());
    EXPECT_TRUE(Debug::Contains("Hide Banner...")) << "the results hide the banner";
    results->OnClick_CollectReward();

    // The four lines must appear in this order, and the 0 is shown too before the ad opens.
    EXPECT_EQ(
        LinesShown(*results->countdownText, 120),
        (std::vector<std::string>{"Viewing Advertisement.... 3", "Viewing Advertisement.... 2",
                                  "Viewing Advertisement.... 1", "Viewing Advertisement.... 0"}));
    EXPECT_EQ(Time::timeScale, 0) << "the game stays frozen";
    EXPECT_FALSE(Shown(results->viewAdMenu));
    EXPECT_EQ(AdSdk::FullscreenShowing(), AdFormat::Interstitial);
}

TEST_F(ResultsTest, TheCountdownTakesOneAndAHalfSecondsOfRealTime) {
    StartAds();
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(2);
    Open(CampaignWin());
    results->OnClick_CollectReward();
    // Together with the 0.2 s below this brackets the end: still open at 1.4 s, closed at 1.6 s.
    // The game is frozen, so a countdown in game time would not end at all.
    Seconds(1.4f);
    EXPECT_TRUE(Shown(results->viewAdMenu));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(results->viewAdMenu));
}

TEST_F(ResultsTest, DefeatsAndOtherVictoriesOfferNoInterstitialNorDoesAGameWithoutAds) {
    StartAds();
    Prefs::SetMode(1);
    Prefs::SetCurrentLevelOfStoryOne(2);
    for (const Ending& e :
         {Death(), Ending{.win = true, .defendBase = true}, Ending{.win = true, .zombie = true}}) {
        Reopen(e);
        // Longer than the whole countdown, so an interstitial wrongly asked for would be showing
        // by now.
        Seconds(2);
        EXPECT_FALSE(Shown(results->viewAdMenu));
        EXPECT_FALSE(AdSdk::FullscreenShowing().has_value());
    }
    // Without an ads manager even a collected campaign win, which otherwise starts the countdown,
    // has to skip it. The frame lets the destruction take effect first.
    Destroy(AdsManager::Instance->gameObject());
    Frames(1);
    Reopen(CampaignWin());
    results->OnClick_CollectReward();
    EXPECT_FALSE(Shown(results->viewAdMenu));
}

// ---- ways out ----

struct LeaveCase {
    const char* name;
    void (GameOverMenuManager::*button)();
    int mode;
    // The value the button leaves in the stored "next" setting.
    int next;
    const char* scene;
    // The current mission of each campaign after the click; they start at 4 and 2.
    int storyOneAfter, storyTwoAfter;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveTest : public ResultsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, EachButtonLetsTheGameRunWritesNextAndLoadsItsScene) {
    const LeaveCase& c = GetParam();
    hud->GameplaySceneName = "StoryTwo_Levels";  // the HUD's own scene is the one reloaded
    Prefs::SetMode(c.mode);
    Prefs::SetCurrentLevelOfStoryOne(4);
    Prefs::SetCurrentLevelOfStoryTwo(2);
    Open(CampaignWin());
    // Drops the sounds made by opening, so that the click counted is the button's own.
    SoundLog::Clear();

    ((*results).*c.button)();

    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Cues(kClick), 1);
    EXPECT_EQ(Prefs::GetNext(), c.next);
    EXPECT_EQ(Prefs::GetCurrentLevelOfStoryOne(), c.storyOneAfter);
    EXPECT_EQ(Prefs::GetCurrentLevelOfStoryTwo(), c.storyTwoAfter);
    // The scene is not expected at once: loading gets two seconds, during which the game runs
    // again.
    Seconds(2);
    EXPECT_EQ(ActiveScene(), c.scene);
}

// Next moves on only the campaign being played: 4 to 5 in mode 1, 2 to 3 in mode 2 and neither in
// mode 4. Retry reloads the level in the campaign but goes to the menus in mode 4, with 4 stored
// instead of 3. Menu and weapons both load the menus and differ in the stored value, 0 or 2.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LeaveTest,
    ::testing::Values(
        LeaveCase{"nextStoryOne", &GameOverMenuManager::OnClick_Next, 1, 1, "StoryTwo_Levels", 5,
                  2},
        LeaveCase{"nextStoryTwo", &GameOverMenuManager::OnClick_Next, 2, 1, "StoryTwo_Levels", 4,
                  3},
        LeaveCase{"nextOtherMode", &GameOverMenuManager::OnClick_Next, 4, 1, "StoryTwo_Levels", 4,
                  2},
        LeaveCase{"retryCampaign", &GameOverMenuManager::OnClick_Retry, 1, 3, "StoryTwo_Levels", 4,
                  2},
        LeaveCase{"retryDefendBase", &GameOverMenuManager::OnClick_Retry, 4, 4, "Menus", 4, 2},
        LeaveCase{"menu", &GameOverMenuManager::OnClick_Menu, 1, 0, "Menus", 4, 2},
        LeaveCase{"weapons", &GameOverMenuManager::OnClick_Weapons, 1, 2, "Menus", 4, 2}));

// ---- skipping ----

TEST_F(ResultsTest, SkippingALostMissionPaysOpensTheNextAndReturnsToTheLevelSelection) {
    Prefs::SetMode(1);
    Prefs::SetCash(700);
    Prefs::SetCurrentLevelOfStoryOne(6);
    // Mission 6 is the furthest of 7 open and 700 covers the price, so the skip button is offered.
    Prefs::SetLevelsOfStory_One(7);
    Open(Death());
    ASSERT_TRUE(Shown(results->skipButton));

    results->OnClick_ShowSkipMenu();
    EXPECT_TRUE(Shown(results->skipMenu));
    // Declining closes the menu and nothing else; the same skip can be asked for again below.
    results->OnClick_NoSkip();
    EXPECT_FALSE(Shown(results->skipMenu));
    EXPECT_EQ(Prefs::GetCash(), 700);
    EXPECT_EQ(Time::timeScale, 0) << "saying no stays on the results";

    results->OnClick_ShowSkipMenu();
    SoundLog::Clear();
    results->OnClick_YesSkip();
    EXPECT_EQ(Cues(kClick), 1);
    EXPECT_FALSE(Shown(results->skipMenu));
    // 700 - 500 = 200; accepting takes the price, while opening the skip menu took nothing.
    EXPECT_EQ(Prefs::GetCash(), 200);
    EXPECT_EQ(Prefs::GetLevelsOfStory_One(), 8);
    EXPECT_EQ(Prefs::GetCurrentLevelOfStoryOne(), 6) << "the level selection offers the next";
    EXPECT_EQ(Prefs::GetNext(), 3);
    EXPECT_EQ(Time::timeScale, 1);
    Seconds(2);
    EXPECT_EQ(ActiveScene(), "Menus");
}

TEST_F(ResultsTest, SkippingInTheSecondCampaignOpensItsNextMission) {
    Prefs::SetMode(2);
    // Exactly the price, so the skip goes through and leaves 0.
    Prefs::SetCash(500);
    Prefs::SetCurrentLevelOfStoryTwo(3);
    Prefs::SetLevelsOfStory_Two(4);
    // Differs from the second campaign's count, so that advancing the wrong campaign would be
    // seen.
    Prefs::SetLevelsOfStory_One(9);
    Open(Death());
    results->OnClick_YesSkip();
    EXPECT_EQ(Prefs::GetCash(), 0);
    EXPECT_EQ(Prefs::GetLevelsOfStory_Two(), 5);
    EXPECT_EQ(Prefs::GetLevelsOfStory_One(), 9);
}

// ---- the analytics log of a mission's end ----

TEST_F(ResultsTest, TheLogOfAWonALostAndASkippedMission) {
    MakeAnalyticsManager();
    Frames(1);
    Prefs::SetMode(1);
    Prefs::SetCash(2000);
    // Mission 12 is the furthest of 13, so winning it opens 14. That makes mission 13 the furthest
    // in turn, and skipping it opens 15.
    Prefs::SetLevelsOfStory_One(13);

    Prefs::SetCurrentLevelOfStoryOne(12);
    Open(CampaignWin());
    results->OnClick_CollectReward();
    Prefs::SetCurrentLevelOfStoryOne(7);
    // Mission 7 is lost as a replay, which logs its failure but leaves the open count alone.
    Reopen(Death());
    Prefs::SetCurrentLevelOfStoryOne(13);
    Reopen({.timeOver = true});
    ASSERT_TRUE(Shown(results->skipButton));
    results->OnClick_ShowSkipMenu();
    results->OnClick_YesSkip();
    // Gives an event sent by the skip time to arrive before the log is read.
    Frames(2);

    EXPECT_EQ(Prefs::GetLevelsOfStory_One(), 15);
    EXPECT_EQ(MissionEvents(), (std::vector<std::string>{"mission_completed level_complete_121",
                                                         "mission_failed level_fail_71",
                                                         "mission_failed level_fail_131"}))
        << "skipping sends nothing of its own";
}

}  // namespace
}  // namespace kage::testing
