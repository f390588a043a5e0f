/*
 * Checks what the reward popup shows: the lit tile, the marks on claimed days, the claim button
 * and the countdown. SetUp builds the popup switched off and wires its widgets by hand, one tile
 * for each day of kWeek. A test then brings the calendar to the state it wants and calls Open, and
 * reads sprite names, marks and texts back from the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/daily_reward/DailyRewardsInterface.h"
#include "tests/packages/daily_reward/CalendarFixture.h"

namespace kage {
namespace {

class DailyRewardsInterfaceTest : public testing::CalendarTest {
  protected:
    Ref<DailyRewards> calendar;
    Ref<DailyRewardsInterface> view;
    int claimEvents = 0;

    void SetUp() override {
        CalendarTest::SetUp();
        calendar = MakeCalendar();
        calendar->onClaimPrize.Add([this](int, const DailyRewardRecord&) { ++claimEvents; });
        GameObject& popup = GameObject::Create("dailyRewardPopup");
        // Switched off before the view is added, so that turning it on in Open comes after the
        // wiring below.
        popup.SetActive(false);
        auto& v = popup.AddComponent<DailyRewardsInterface>();
        v.dailyRewards = calendar;
        v.claimButton = popup.CreateChild("claimButton").AddComponent<Button>();
        v.timerText = popup.CreateChild("timerText").AddComponent<Text>();
        v.claimButtonPointer = popup.CreateChild("claimButtonPointer");
        for (size_t day = 1; day <= testing::kWeek.size(); ++day) {
            GameObject& tile = popup.CreateChild("day" + std::to_string(day));
            // The order must match the tile's fields: frame, icon, amount text, claimed mark. The
            // frame sits on the tile itself and the other three on children of it.
            v.tiles.push_back({&tile.AddComponent<Image>(),
                               &tile.CreateChild("icon").AddComponent<Image>(),
                               &tile.CreateChild("amountText").AddComponent<Text>(),
                               &tile.CreateChild("claimedMark")});
        }
        view = v;
    }

    void Open() const { view->gameObject().SetActive(true); }

    [[nodiscard]] std::vector<std::string> TileSprites() const {
        std::vector<std::string> sprites;
        for (const auto& tile : view->tiles) sprites.push_back(tile.frame->sprite);
        return sprites;
    }
    [[nodiscard]] std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (const auto& tile : view->tiles) marks.push_back(tile.claimedMark->activeSelf());
        return marks;
    }
};

TEST_F(DailyRewardsInterfaceTest, FreshCalendarLightsDayOneAndOffersTheClaim) {
    // No frame runs between this and the checks, so switching the popup on must be enough to fill
    // it.
    Open();
    EXPECT_EQ(TileSprites(), (std::vector<std::string>{"card_selected", "card", "card", "card",
                                                       "card", "card", "card"}));
    EXPECT_EQ(Marks(), std::vector<bool>(7, false));
    EXPECT_EQ(view->tiles[0].amountText->text, "500 Coins");
    // Tiles count from 0 and days from 1, so tiles[3] is day 4, the health kits.
    EXPECT_EQ(view->tiles[3].icon->sprite, "health_kit");
    EXPECT_TRUE(view->claimButton->interactable);
    EXPECT_EQ(view->timerText->text, "Day 1 reward is ready!");
}

TEST_F(DailyRewardsInterfaceTest, ClaimMarksTheDayAndCountsDownToTheNext) {
    Open();
    // Switched on by hand, so that finding it off afterwards is the work of the claim.
    view->claimButtonPointer->SetActive(true);
    view->OnClick_Claim();

    EXPECT_EQ(claimEvents, 1);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(view->tiles[0].frame->sprite, "panel_light");
    EXPECT_FALSE(view->claimButton->interactable);
    EXPECT_FALSE(view->claimButtonPointer->activeSelf());
    // The clock stands at noon and the next claim opens at midnight, hence twelve hours.
    EXPECT_EQ(view->timerText->text, "Next reward in 12:00:00");

    AdvanceHours(1);
    // Moving the clock does not touch the view; the text is read again after a frame has given it
    // the chance to update.
    Frames(1);
    EXPECT_EQ(view->timerText->text, "Next reward in 11:00:00");
}

TEST_F(DailyRewardsInterfaceTest, NextDayShowsYesterdayTakenAndTodayLit) {
    // Claimed on the calendar while the popup is still closed, so the view has to take this from
    // the calendar's state and not from a click.
    calendar->ClaimPrize();
    AdvanceHours(24);
    Open();
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(view->tiles[1].frame->sprite, "card_selected");
    EXPECT_EQ(view->timerText->text, "Day 2 reward is ready!");
}

}  // namespace
}  // namespace kage
