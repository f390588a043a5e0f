#pragma once
// The daily reward popup of the menu scene. Its first visit, while a prize is waiting, can only
// end by claiming: both close buttons are held and the claim button's pointer shows. Each
// claim grants the day's record and tells the player what they got.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "packages/daily_reward/DailyRewards.h"
#include "packages/daily_reward/DailyRewardsInterface.h"

namespace kage {

class CanvasHandler;

class DailyRewardMenuManager : public Behaviour {
  public:
    // Units granted by a claim, compared exactly.
    static constexpr std::string_view kCoins = "Coins";
    static constexpr std::string_view kHealthKit = "HealthKit";
    static constexpr std::string_view kGrenade = "Grenade";

    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;
    Ref<DailyRewardsInterface> rewardsInterface;
    Ref<DailyRewards> dailyReward;

    void OnEnable() override;
    void OnDisable() override;

    // Listener of the calendar's claims: grants the record and shows the message.
    void OnClaimPrize(int day, const DailyRewardRecord& record);

    // "You got 500 Coins!", or "You got Coins!" for an amount below 1.
    [[nodiscard]] static std::string ClaimMessage(const DailyRewardRecord& record);

  private:
    ListenerToken claimToken_ = 0;

    void LockFirstVisit() const;
    static void Grant(const DailyRewardRecord& record);
};

}  // namespace kage
