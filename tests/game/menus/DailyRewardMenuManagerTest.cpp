/*
 * Plays the daily reward popup from opening to claim and checks the counters, the message to the
 * player, the top bar and the main menu's button. Furnish() runs at each load and wires one
 * calendar into the controller, the main menu, the popup's view and its manager, so a claim made
 * in the view is seen by the others. Tests then choose the reward or the stored claim state and
 * open the popup. The clock stands still throughout, so whether a day can be claimed does not
 * depend on when the tests run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/DailyRewardMenuManager.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/MainMenu.h"
#include "packages/daily_reward/DailyRewards.h"
#include "packages/daily_reward/DailyRewardsInterface.h"
#include "packages/daily_reward/WallClock.h"
#include "tests/game/menus/ProfilePopupFixture.h"

namespace kage {
namespace {

using S = SubMenuNames;

// The daily reward popup over a main menu whose calendar has one claimable day, with the
// profile's first-run grenades and health kits.
class DailyRewardMenuManagerTest : public testing::ProfilePopupTest {
  protected:
    // The base runs first because it installs a fresh preferences store; values written before it
    // would be lost with the old one. The cash of 100, one grenade and one health kit are the
    // starting totals that the expected results build on.
    void SetUp() override {
        ProfilePopupTest::SetUp();
        // Exactly 20000 days and 12 hours after the clock's epoch, which is noon in UTC and so as
        // far as possible from a change of day.
        WallClock::Freeze(
            std::chrono::system_clock::time_point{std::chrono::hours{24 * 20000 + 12}});
        PlayerPrefsManager::SetCash(100);
        PlayerPrefsManager::SetGrenadeCount(1);
        PlayerPrefsManager::SetHealthCount(1);
        furnish = [](Scene&, CanvasHandler& canvas) { Furnish(canvas); };
    }
    void TearDown() override {
        // The frozen clock is shared by the whole process and would otherwise stay frozen for the
        // tests that follow.
        WallClock::Reset();
        ProfilePopupTest::TearDown();
    }

    // Looked up anew on each call, since a load replaces the popup and its components.
    [[nodiscard]] static DailyRewardsInterface& View() {
        return Component<DailyRewardsInterface>(S::DAILY_REWARD);
    }
    [[nodiscard]] static MainMenu& Main() {
        return *Canvas().mainMenuScreen->GetComponent<MainMenu>();
    }
    [[nodiscard]] static DailyRewards& Calendar() { return *Canvas().dailyReward; }
    [[nodiscard]] static std::string InfoText() { return Canvas().infoPanel->infoText->text; }
    // Loads the menus with `record` as the calendar's only day and opens the popup.
    static void OpenWith(const DailyRewardRecord& record) {
        LoadMenus();
        // Set after the load, because Furnish() puts its own 500 Coins into the new calendar, and
        // before the popup opens, so that the popup starts with this record.
        Calendar().rewards = {record};
        Canvas().OnClick_OpenDailyReward();
    }

  private:
    // Adds the parts this popup needs to the bare menu scene. The calendar comes first because the
    // menu, the view and the manager all refer to it.
    static void Furnish(CanvasHandler& canvas) {
        GameObject& root = *canvas.mainMenuScreen->parent();
        // Placed beside the menus under their common parent, so hiding a menu or popup does not
        // deactivate the calendar.
        auto& calendar = Child(root, "dailyReward").AddComponent<DailyRewards>();
        calendar.rewards = {{"Coins", 500, "coin"}};
        canvas.dailyReward = calendar;

        GameObject& info = *canvas.subMenusList[static_cast<size_t>(S::INFO_POPUP)];
        auto& dialog = info.AddComponent<InfoDialoge>();
        dialog.infoText = Child(info, "infoText").AddComponent<Text>();
        canvas.infoPanel = dialog;

        GameObject& screen = *canvas.mainMenuScreen;
        auto& menu = screen.AddComponent<MainMenu>();
        menu.canvasHandler = canvas;
        menu.dailyReward = calendar;
        menu.dailyRewardButton = Child(screen, "OnClick_OpenDailyReward").AddComponent<Image>();
        // First the picture for a reward that is waiting, then the one for after a claim.
        menu.dailyRewardSprite = {"gift", "gift_claimed"};
        menu.dailyRewardAnimation = Child(screen, "dailyRewardAnimation");

        GameObject& popup = *canvas.subMenusList[static_cast<size_t>(S::DAILY_REWARD)];
        auto& view = popup.AddComponent<DailyRewardsInterface>();
        view.dailyRewards = calendar;
        view.claimButton = Child(popup, "claimButton").AddComponent<Button>();
        view.closeButton = Child(popup, "closeButton").AddComponent<Button>();
        view.closeButton2 = Child(popup, "closeButton2").AddComponent<Button>();
        view.claimButtonPointer = Child(popup, "claimButtonPointer", false);
        auto& manager = popup.AddComponent<DailyRewardMenuManager>();
        manager.canvasHandler = canvas;
        manager.dailyReward = calendar;
        manager.rewardsInterface = view;
    }
};

// One claim and the state it should leave. The three numbers are totals after the claim and not
// gains; `cue` is true when the claim counts as a real grant.
struct RecordCase {
    DailyRewardRecord record;
    int cash, grenades, healthKits;  // after the claim
    bool cue;
    const char* message;
    // Lets GoogleTest print a case as amount and unit instead of as raw bytes.
    friend void PrintTo(const RecordCase& c, std::ostream* os) {
        *os << c.record.amount << " " << c.record.unit;
    }
};

class ClaimedRecords : public DailyRewardMenuManagerTest,
                       public ::testing::WithParamInterface<RecordCase> {};

TEST_P(ClaimedRecords, GrantTheUnitAndTellThePlayer) {
    const RecordCase& c = GetParam();
    // Marks the first claim as done, so the special rules of a first visit play no part here.
    SaveFlags().claimedFirstDailyReward = true;
    OpenWith(c.record);
    View().OnClick_Claim();

    EXPECT_EQ(PlayerPrefsManager::GetCash(), c.cash);
    EXPECT_EQ(PlayerPrefsManager::GetGrenadeCount(), c.grenades);
    EXPECT_EQ(PlayerPrefsManager::GetHealthCountCount(), c.healthKits);
    EXPECT_EQ(Purchases(), c.cue ? 1 : 0);
    // The message takes the place of the reward popup, which is why it is the single popup listed.
    EXPECT_EQ(ShownPopups(), std::vector<int>{static_cast<int>(S::INFO_POPUP)});
    EXPECT_EQ(InfoText(), c.message);
    // The top bar and the main menu's button follow only a real grant.
    EXPECT_EQ(Canvas().topBar->cashText->text, c.cue ? std::to_string(c.cash) : "100");
    EXPECT_EQ(Main().dailyRewardButton->sprite, c.cue ? "gift_claimed" : "gift");
}

// Coins add 500 to 100, Grenade 2 to 1 and HealthKit 3 to 1. Unit names must match exactly:
// "grenade" and "Stars" change no counter, yet they still sound the cue and show the amount. An
// amount of 0 or -3 changes nothing, sounds no cue and drops the number from the message.
INSTANTIATE_TEST_SUITE_P(
    Units, ClaimedRecords,
    ::testing::Values(
        RecordCase{{"Coins", 500, "coin"}, 600, 1, 1, true, "You got 500 Coins!"},
        RecordCase{{"Grenade", 2, "grenade"}, 100, 3, 1, true, "You got 2 Grenade!"},
        RecordCase{{"HealthKit", 3, "health_kit"}, 100, 1, 4, true, "You got 3 HealthKit!"},
        RecordCase{{"grenade", 5, "grenade"}, 100, 1, 1, true, "You got 5 grenade!"},
        RecordCase{{"Stars", 5, "star"}, 100, 1, 1, true, "You got 5 Stars!"},
        RecordCase{{"Coins", 0, "coin"}, 100, 1, 1, false, "You got Coins!"},
        RecordCase{{"Grenade", -3, "grenade"}, 100, 1, 1, false, "You got Grenade!"}));

TEST_F(DailyRewardMenuManagerTest, TheFirstVisitCanOnlyEndByClaiming) {
    OpenWith({"Coins", 500, "coin"});
    // The claim flag is not set and a day is waiting, so both ways of closing are off and the
    // pointer leads to the claim button.
    EXPECT_FALSE(View().closeButton->interactable);
    EXPECT_FALSE(View().closeButton2->interactable);
    EXPECT_TRUE(View().claimButton->interactable);
    EXPECT_TRUE(View().claimButtonPointer->activeSelf());

    View().OnClick_Claim();
    EXPECT_TRUE(SaveFlags().claimedFirstDailyReward) << "the main menu saw the first claim";
    EXPECT_EQ(InfoText(), "You got 500 Coins!");
    // Held for the rest of this scene; the main menu keeps the way back closed too.
    Canvas().OnClick_CloseSubMenu();
    // The flag is set by now, but reopening within the same scene does not unlock the buttons. A
    // fresh load with the flag set does, as the next test shows.
    Canvas().OnClick_OpenDailyReward();
    EXPECT_FALSE(View().closeButton->interactable);
    EXPECT_FALSE(View().closeButton2->interactable);
}

TEST_F(DailyRewardMenuManagerTest, LaterVisitsAndVisitsWithNothingToClaimAreFree) {
    // Two separate reasons for a free popup: the first claim was made earlier, or today's reward
    // is already taken although that flag is still unset.
    struct Case {
        bool claimedFirst;
        bool claimedToday;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        // Clears what the round before left in the preferences. The save flags live elsewhere, so
        // the next line sets them by hand.
        PlayerPrefs::DeleteAll();
        SaveFlags().claimedFirstDailyReward = c.claimedFirst;
        if (c.claimedToday) {
            // Describes a claim of day 1 made at this very moment, stored as seconds in text form.
            // As the clock is frozen, the popup reads it as made today.
            PlayerPrefs::SetInt(DailyRewards::kLastDayKey, 1);
            PlayerPrefs::SetString(DailyRewards::kLastTimeKey,
                                   std::to_string(WallClock::Clock::to_time_t(WallClock::Now())));
        }
        LoadMenus();
        Canvas().OnClick_OpenDailyReward();
        EXPECT_TRUE(View().closeButton->interactable) << c.claimedFirst;
        EXPECT_TRUE(View().closeButton2->interactable) << c.claimedFirst;
        // In the first case a reward is waiting and the pointer still stays hidden: it belongs to
        // the very first claim.
        EXPECT_FALSE(View().claimButtonPointer->activeSelf()) << c.claimedFirst;
    }
}

}  // namespace
}  // namespace kage
