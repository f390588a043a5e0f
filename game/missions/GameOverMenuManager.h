#pragma once
// The results panel of a gameplay scene. The HUD opens it when a mission has ended; opening it
// freezes the game, hides the banner, reads the mission flags once and clears them, and shows
// one of four screens:
//   - defeat (isPlayerWin false): the cash, "TIME OVER !" after a time-out, the skip button
//     when the player can pay for it and lost the furthest open mission;
//   - campaign victory (isLevelMode): a 100-199 cash reward, experience, the next mission
//     opened when the furthest open one was won, then the collect panel;
//   - defend-the-base or zombie victory (their mode flags): their panels;
//   - none (team battle).
// Every screen looks the experience total up in the level table (exact marks only) and raises
// the menu's level-up popup on a mark. Victories and campaign defeats go to analytics.
// Collecting the reward may ask for a rating (every third collection of a run) and runs the
// interstitial countdown. The navigation buttons let the game run again, then leave through
// the HUD with the profile's Next telling the menu where to open.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "packages/tween/TweenText.h"

namespace kage {

class HudMenuManager;
struct GameData;

class GameOverMenuManager : public Behaviour {
  public:
    static constexpr int kVictoryCashMin = 100;  // the campaign victory pays [100, 200)
    static constexpr int kVictoryCashMax = 200;
    static constexpr int kDoubleRewardSpread = 50;  // [levelCash, levelCash + 50)
    static constexpr int kLastMissionOfStoryOne = 19;
    static constexpr std::string_view kTimeOver = "TIME OVER !";
    static constexpr std::string_view kRewardPrefix = "Reward : ";
    static constexpr std::string_view kTotalCashPrefix = "Total Cash: ";
    // Experience totals that raise the player level, and the level each gives.
    static constexpr std::array<std::pair<int, int>, 11> kLevelMarks = {{{100, 1},
                                                                         {300, 2},
                                                                         {500, 3},
                                                                         {800, 4},
                                                                         {1100, 5},
                                                                         {1400, 6},
                                                                         {1700, 6},
                                                                         {2000, 7},
                                                                         {2300, 8},
                                                                         {2600, 9},
                                                                         {3000, 10}}};

    // ---- scene settings ----
    Ref<HudMenuManager> hudMenu;  // gives gameData and leaves the scene
    Ref<GameObject> victoryMenu;
    Ref<GameObject> doubleRewardButton;
    Ref<TweenText> lvlCompleteHeadshotsText;
    Ref<TweenText> lvlCompleteEnemyKilledText;
    Ref<TweenText> lvlCompleteCashRewardText;
    Ref<TweenText> lvlCompleteCurrentCashText;
    Ref<TweenText> lvlCompleteTotalCashText;
    Ref<GameObject> collectRewardMenu;
    Ref<TweenText> collectRewardText;
    Ref<GameObject> victoryTutorialMenu;
    Ref<GameObject> resultDefendBaseMenu;
    Ref<TweenText> resultDefendBaseHeadshotsText;
    Ref<TweenText> resultDefendBaseEnemyKilledText;
    Ref<TweenText> resultDefendBaseCashRewardText;
    Ref<TweenText> resultDefendBaseCurrentCashText;
    Ref<TweenText> resultDefendBaseTotalCashText;
    Ref<GameObject> resultZombieMenu;
    Ref<TweenText> resulTotalZombieKilledText;
    Ref<TweenText> resultZombieCashRewardText;
    Ref<TweenText> resultZombieCurrentCashText;
    Ref<TweenText> resultZombieTotalCashText;
    Ref<GameObject> RateUsMenu;
    Ref<GameObject> failedMenu;
    Ref<TweenText> reasonToFailText;
    Ref<GameObject> skipMenu;
    Ref<GameObject> skipButton;
    Ref<GameObject> nextButton;
    Ref<GameObject> homeButton;
    Ref<TweenText> resultRewardTotalCashText;
    Ref<TweenText> resultEnemyKilledTotalCashText;
    Ref<TweenText> resultFailedTotalCashText;
    // Reward collections in this run of the application; the rate-us popup shows on multiples
    // of 3.
    static inline int rateScreenCounter = 1;
    Ref<GameObject> viewAdMenu;
    Ref<Text> countdownText;
    int countdownDuration = 3;

    // The panel opening: the result of the mission that just ended.
    void OnEnable() override;

    void OnClick_CollectReward();
    void OnClick_Next();
    void OnClick_Retry();
    void OnClick_Menu();
    void OnClick_Weapons();
    void OnClick_ShowSkipMenu();
    void OnClick_YesSkip();
    void OnClick_NoSkip();
    // Only the click: no screen offers the double reward (docs/missions.md).
    void OnClick_DoubleReward();
    // Pays the campaign's double-reward amount and shows the doubled reward.
    void DoubleTheReward();
    // The interstitial countdown, when there is an ad manager.
    void DisplayAds();

    // The player level an experience total raises to, or 0 when it is on no mark.
    [[nodiscard]] static int LevelAtMark(int experience);
    // The amount this result paid or, on a campaign victory, the double-reward amount.
    [[nodiscard]] int RewardCash() const { return rewardCash; }
    // The cash a mode's ending hands over before the panel opens: the defend-the-base and
    // zombie victories draw no reward of their own and pay this. Below 0 pays nothing.
    void SetRewardCash(int cash) { rewardCash = std::max(0, cash); }

  private:
    int rewardCash = 0;

    void ShowCampaignVictory();
    void ShowDefendBaseVictory();
    void ShowZombieVictory();
    void ShowDefeat();
    void PayExperience() const;
    // Shows rewardCash, the cash before it and after it, and pays it.
    void PayRewardCash(TweenText* reward, TweenText* before, TweenText* after) const;
    void FinishStoryOneVictory(int cur1);
    void FinishStoryTwoVictory(int cur2);
    void ShowSkipButtonIfAffordable(int current, int open) const;
    // Game time runs again and the click plays: the first step of every way out.
    static void Leave();
    // The HUD's designer data, or nullptr.
    [[nodiscard]] const GameData* Data() const;
    [[nodiscard]] int SkipLevelPrice() const;
};

}  // namespace kage
