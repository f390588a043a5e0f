/*
 * Draws the reward calendar into the popup's widgets and passes the claim click on to it. A click
 * does not redraw anything itself: ClaimPrize raises onClaimPrize, and the listener added in
 * OnEnable calls Redraw. Update rewrites just the timer line, which changes every second. Each
 * widget reference is tested before use, so a scene may leave some unset.
 */
#include "packages/daily_reward/DailyRewardsInterface.h"

#include <cstdio>

#include "packages/daily_reward/DailyRewards.h"

namespace kage {
namespace {

constexpr long long kSecondsPerHour = 3600;
constexpr long long kSecondsPerMinute = 60;

// Hours do not wrap at 24: 90061 seconds give "25:01:01". Expects a count of zero or more, which
// secondsUntilNextClaim provides.
std::string Countdown(long long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return text;
}

}  // namespace

void DailyRewardsInterface::OnEnable() {
    if (dailyRewards) {
        // Redrawn after every claim, whoever made it.
        claimToken_ =
            dailyRewards->onClaimPrize.Add([this](int, const DailyRewardRecord&) { Redraw(); });
    }
    Redraw();
}

void DailyRewardsInterface::OnDisable() {
    // The listener captures this popup, so it must not stay registered once the popup is disabled;
    // enabling again would also add a second redraw.
    if (dailyRewards) dailyRewards->onClaimPrize.Remove(claimToken_);
    claimToken_ = 0;
}

void DailyRewardsInterface::Update() {
    DrawTimer();
}

void DailyRewardsInterface::OnClick_Claim() {
    if (!dailyRewards) return;
    // The pointer goes away on the first click, even if the claim is then refused.
    if (claimButtonPointer) claimButtonPointer->SetActive(false);
    dailyRewards->ClaimPrize();
}

void DailyRewardsInterface::Redraw() {
    // Without a calendar both counts are 0, which disables the button and hides the tile frames.
    const int today = dailyRewards ? dailyRewards->availableReward() : 0;
    const int claimedDays = dailyRewards ? dailyRewards->claimedDaysThisWeek() : 0;
    for (size_t i = 0; i < tiles.size(); ++i)
        DrawTile(tiles[i], static_cast<int>(i) + 1, claimedDays, today);
    if (claimButton) claimButton->interactable = today > 0;
    DrawTimer();
}

void DailyRewardsInterface::DrawTile(Tile& tile, int day, int claimedDays, int today) const {
    const bool known = dailyRewards && day <= static_cast<int>(dailyRewards->rewards.size());
    const bool claimed = day <= claimedDays;
    if (tile.frame) {
        tile.frame->gameObject().SetActive(known);
        // Taken wins over today, though they do not meet: an open day is always one past the
        // claimed ones. With nothing open, today is 0 and matches no tile.
        tile.frame->sprite = claimed ? claimedSprite : (day == today ? todaySprite : tileSprite);
    }
    if (tile.claimedMark) tile.claimedMark->SetActive(claimed);
    // Tiles beyond the last record stop here, which keeps the index below in range.
    if (!known) return;
    const DailyRewardRecord& record = dailyRewards->rewards[static_cast<size_t>(day - 1)];
    if (tile.icon) tile.icon->sprite = record.sprite;
    if (tile.amountText)
        tile.amountText->text = Word(AmountLine(record.unit), std::to_string(record.amount));
}

void DailyRewardsInterface::DrawTimer() const {
    if (!timerText || !dailyRewards) return;
    const int today = dailyRewards->availableReward();
    timerText->text = today > 0 ? Word(kReadyLine, std::to_string(today))
                                : Word(kWaitLine, Countdown(dailyRewards->secondsUntilNextClaim()));
}

std::string DailyRewardsInterface::Word(std::string_view line, std::string_view argument) const {
    // The hook receives the line with "{0}" still in it, so it can look up a translation before
    // filling. Otherwise the first "{0}" is replaced, and a line without one is returned as it is.
    if (wording) return wording(line, argument);
    std::string filled(line);
    if (const size_t at = filled.find("{0}"); at != std::string::npos)
        filled.replace(at, 3, argument);
    return filled;
}

}  // namespace kage
