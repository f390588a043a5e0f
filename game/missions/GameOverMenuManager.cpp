/*
 * Runs the screen that ends a mission. OnEnable() stops game time, picks the defeat or victory
 * screen from the Constants flags, pays experience and cash into the profile and reports results
 * to analytics. The buttons then collect or double the reward, skip a lost mission or leave.
 * rewardCash links these steps: it is paid on opening, and a story victory then replaces it with
 * the amount that DoubleTheReward() pays. Each way out restores game time and stores a SetNext()
 * value before a scene is loaded.
 */
#include "game/missions/GameOverMenuManager.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/missions/AnalyticsManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"
#include "game/store/InterstitialCountdown.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;
constexpr int kYes = 3;

// Takes a pointer to the cue's member function, so one test for a missing audio manager serves
// every sound here.
void Cue(void (AudioManager::*cue)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*cue)();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetTextShown(const Ref<TweenText>& text, bool shown) {
    if (TweenText* t = text.get()) t->gameObject().SetActive(shown);
}

void Show(const Ref<TweenText>& text, int number) {
    if (TweenText* t = text.get()) t->SetEndText(std::to_string(number));
}

void SendCompleted(std::string_view prefix) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) {
        // The index is story one's current mission in every mode, so defend-the-base and zombie
        // reports carry it too.
        analytics->LogMissionCompleted(
            AnalyticsManager::MissionInfo(prefix, Prefs::GetCurrentLevelOfStoryOne()));
    }
}

// The next mission opens only when the furthest open one was won (or skipped).
void OpenNextIfFurthest(int current, int open, void (*setOpen)(int)) {
    // With open at 5, winning mission 4 sets it to 6, while replaying mission 2 changes nothing.
    if (current + 1 == open) setOpen(open + 1);
}

// [levelCash[mission], levelCash[mission] + 50); a mission beyond the designer's table keeps
// `fallback` and says why.
int DoubleRewardAmount(const std::vector<int>* levelCash, int mission, int fallback) {
    if (levelCash == nullptr || mission < 0 || static_cast<size_t>(mission) >= levelCash->size()) {
        Debug::LogError("GameOverMenuManager: no level cash for mission " +
                        std::to_string(mission));
        return fallback;
    }
    const int base = (*levelCash)[static_cast<size_t>(mission)];
    return Random::Range(base, base + GameOverMenuManager::kDoubleRewardSpread);
}

}  // namespace

// ---- opening ----

void GameOverMenuManager::OnEnable() {
    // Stays at 0 while the screen is up; Leave() and OnClick_YesSkip() set it back to 1.
    Time::timeScale = 0;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->HideBannerAd();
    Cue(&AudioManager::Play_CoinCounter);
    if (!Constants::isPlayerWin) {
        ShowDefeat();
    } else if (Constants::isLevelMode) {
        ShowCampaignVictory();
    } else if (!Constants::isPvPMode) {
        // A PvP win outside level mode matches no branch: no result panel opens and nothing is
        // paid here.
        if (Constants::isDefendBaseMode) {
            ShowDefendBaseVictory();
        } else if (Constants::isZombieMode) {
            ShowZombieVictory();
        }
    }
    // Comes last because the screens above still read Constants, such as isTimeOver in
    // ShowDefeat().
    Constants::ClearMissionFlags();
}

void GameOverMenuManager::ShowCampaignVictory() {
    // Drawn before the lines that show and pay it; this is the amount the player gets at once.
    rewardCash = Random::Range(kVictoryCashMin, kVictoryCashMax);
    Cue(&AudioManager::Play_LevelComplete);
    SetShown(collectRewardMenu, true);
    PayExperience();
    SetTextShown(lvlCompleteHeadshotsText, false);
    SetTextShown(lvlCompleteEnemyKilledText, false);
    Show(collectRewardText, rewardCash);
    // Must run before the switch: the story branches overwrite rewardCash, and paying after them
    // would pay the table amount instead of the one shown.
    PayRewardCash(lvlCompleteCashRewardText.get(), lvlCompleteCurrentCashText.get(),
                  lvlCompleteTotalCashText.get());
    switch (Prefs::GetMode()) {
        case PlayMode::StoryOne:
            FinishStoryOneVictory(Prefs::GetCurrentLevelOfStoryOne());
            return;
        case PlayMode::StoryTwo:
            FinishStoryTwoVictory(Prefs::GetCurrentLevelOfStoryTwo());
            return;
        case PlayMode::DefendTheBase:
            // No mission is opened here and rewardCash keeps the drawn amount, so doubling pays
            // that same amount once more.
            SendCompleted(AnalyticsManager::kDefendTheBaseCompleteInCampaign);
            return;
        default:
            return;
    }
}

void GameOverMenuManager::FinishStoryOneVictory(int cur1) {
    const GameData* data = Data();
    // From here on rewardCash is what doubling will pay, not what was just paid. If 120 was paid
    // and the table holds 200, it becomes a number from 200 to 249; without a table entry it stays
    // 120.
    rewardCash = DoubleRewardAmount(data ? &data->levelCash_StoryOne : nullptr, cur1, rewardCash);
    OpenNextIfFurthest(cur1, Prefs::GetLevelsOfStory_One(), &Prefs::SetLevelsOfStory_One);
    SendCompleted(AnalyticsManager::kLevelComplete);
    // Nothing follows the last mission, so exactly one of the Next and Home buttons is shown.
    const bool last = cur1 == kLastMissionOfStoryOne;
    SetShown(nextButton, !last);
    SetShown(homeButton, last);
}

void GameOverMenuManager::FinishStoryTwoVictory(int cur2) {
    // Works as in story one, but the Next and Home buttons keep the state they have in the scene.
    const GameData* data = Data();
    rewardCash = DoubleRewardAmount(data ? &data->levelCash_StoryTwo : nullptr, cur2, rewardCash);
    OpenNextIfFurthest(cur2, Prefs::GetLevelsOfStory_Two(), &Prefs::SetLevelsOfStory_Two);
}

// No step of these modes draws a reward: they show and pay whatever their ending handed over
// (SetRewardCash), 0 in a fresh scene.
void GameOverMenuManager::ShowDefendBaseVictory() {
    SetShown(resultDefendBaseMenu, true);
    PayExperience();
    SetTextShown(resultDefendBaseHeadshotsText, true);
    SetTextShown(resultDefendBaseEnemyKilledText, true);
    PayRewardCash(resultDefendBaseCashRewardText.get(), resultDefendBaseCurrentCashText.get(),
                  resultDefendBaseTotalCashText.get());
    SendCompleted(AnalyticsManager::kDefendTheBaseCompleted);
}

void GameOverMenuManager::ShowZombieVictory() {
    SetShown(resultZombieMenu, true);
    PayExperience();
    SetTextShown(resulTotalZombieKilledText, true);
    PayRewardCash(resultZombieCashRewardText.get(), resultZombieCurrentCashText.get(),
                  resultZombieTotalCashText.get());
    SendCompleted(AnalyticsManager::kZombieRushCompleted);
}

void GameOverMenuManager::ShowDefeat() {
    SetShown(failedMenu, true);
    PayExperience();
    SetTextShown(resultRewardTotalCashText, true);
    SetTextShown(resultEnemyKilledTotalCashText, true);
    // A defeat pays no cash, so this is the unchanged total.
    Show(resultFailedTotalCashText, Prefs::GetCash());
    if (Constants::isTimeOver) {
        if (TweenText* reason = reasonToFailText.get()) reason->SetEndText(std::string(kTimeOver));
    }
    switch (Prefs::GetMode()) {
        case PlayMode::StoryOne: {
            const int cur1 = Prefs::GetCurrentLevelOfStoryOne();
            if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) {
                analytics->LogMissionFailed(
                    AnalyticsManager::MissionInfo(AnalyticsManager::kLevelFail, cur1));
            }
            ShowSkipButtonIfAffordable(cur1, Prefs::GetLevelsOfStory_One());
            return;
        }
        case PlayMode::StoryTwo:
            ShowSkipButtonIfAffordable(Prefs::GetCurrentLevelOfStoryTwo(),
                                       Prefs::GetLevelsOfStory_Two());
            return;
        // Outside the two stories the skip button is left as it is.
        default:
            return;
    }
}

void GameOverMenuManager::ShowSkipButtonIfAffordable(int current, int open) const {
    // Both conditions must hold. At a price of 500 with open at 3, a player with 500 cash sees the
    // button on mission 2 but not on mission 1, whose successor is open already. Without game data
    // the price is 0.
    SetShown(skipButton, Prefs::GetCash() >= SkipLevelPrice() && open == current + 1);
}

// ---- experience and cash ----

int GameOverMenuManager::LevelAtMark(int experience) {
    for (const auto& [mark, level] : kLevelMarks) {
        // Only an exact hit counts: with a mark at 100, totals of 99 and 101 both give 0, which
        // the caller takes as no level-up.
        if (mark == experience) return level;
    }
    return 0;
}

// Every screen looks the total up, defeat included: a total standing on a mark raises the
// level-up popup again.
void GameOverMenuManager::PayExperience() const {
    const GameData* data = Data();
    // Comes before the lookup, which must see the new total. A defeat or missing game data leaves
    // the experience as it was.
    if (Constants::isPlayerWin && data != nullptr) Prefs::SetExperience(data->levelExperience);
    if (const int level = LevelAtMark(Prefs::GetExperience()); level != 0) {
        Prefs::SetCurrentPlayerLevel(level);
        Prefs::SetShowLevelUpMenu(kYes);
    }
}

void GameOverMenuManager::PayRewardCash(TweenText* reward, TweenText* before,
                                        TweenText* after) const {
    if (reward != nullptr) reward->SetEndText(std::to_string(rewardCash));
    // The order matters: the cash total is read once before SetCash() and once after it, so the
    // two labels show the old and the new total. Labels may be null; the cash is paid regardless.
    if (before != nullptr) before->SetEndText(std::to_string(Prefs::GetCash()));
    Prefs::SetCash(rewardCash);
    if (after != nullptr) after->SetEndText(std::to_string(Prefs::GetCash()));
}

const GameData* GameOverMenuManager::Data() const {
    const HudMenuManager* hud = hudMenu.get();
    // Null when the HUD or its data is absent. Callers then fall back: no experience is paid, the
    // drawn reward is kept and a skip costs 0.
    return hud != nullptr ? hud->gameData.get() : nullptr;
}

int GameOverMenuManager::SkipLevelPrice() const {
    const GameData* data = Data();
    return data != nullptr ? data->skipLevelPrice : 0;
}

// ---- collecting the reward ----

void GameOverMenuManager::OnClick_CollectReward() {
    SetShown(collectRewardMenu, false);
    // The counter rises on every collection, whether or not the popup appears, so an unrated game
    // is asked about at counts 0, 3, 6 and so on.
    if (Prefs::GetRateGame() != kYes && rateScreenCounter % 3 == 0) SetShown(RateUsMenu, true);
    ++rateScreenCounter;
    // While story one stands at mission 0, collecting stores the tutorial and auto-fire flags and
    // opens the tutorial's own victory menu; any other index gets the ordinary one.
    if (Prefs::GetCurrentLevelOfStoryOne() != 0) {
        SetShown(victoryMenu, true);
    } else {
        Prefs::SetTutorials(kYes);
        Prefs::SetAutoFireMode(kYes);
        SetShown(victoryTutorialMenu, true);
    }
    Cue(&AudioManager::Play_ButtonClickSound);
    DisplayAds();
}

void GameOverMenuManager::DisplayAds() {
    // Without an ads manager no countdown starts.
    if (!AdsManager::Instance) return;
    StartCoroutine(InterstitialCountdown(viewAdMenu, countdownText, countdownDuration));
}

void GameOverMenuManager::OnClick_DoubleReward() {
    Cue(&AudioManager::Play_ButtonClickSound);
}

void GameOverMenuManager::DoubleTheReward() {
    // Handlers go before the payment, so a further earned-reward event cannot pay again through
    // them.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->OnUserEarnedRewardEvent.RemoveAll();
    // The single amount is paid and only then doubled for the label: with 217, 217 is paid and 434
    // shown. Swapping the two lines would pay 434.
    Prefs::SetCash(rewardCash);
    rewardCash *= 2;
    if (TweenText* reward = lvlCompleteCashRewardText.get())
        reward->ShowNow(std::string(kRewardPrefix) + std::to_string(rewardCash));
    SetTextShown(lvlCompleteCurrentCashText, false);
    if (TweenText* total = lvlCompleteTotalCashText.get())
        total->ShowNow(std::string(kTotalCashPrefix) + std::to_string(Prefs::GetCash()));
    SetShown(doubleRewardButton, false);
}

// ---- leaving ----

void GameOverMenuManager::Leave() {
    Time::timeScale = 1;
    Cue(&AudioManager::Play_ButtonClickSound);
}

void GameOverMenuManager::OnClick_Next() {
    Leave();
    switch (Prefs::GetMode()) {
        case PlayMode::StoryOne:
            // The victory screen has already opened this mission: after a first win of mission 4,
            // open is 6 and the current index becomes 5.
            Prefs::SetCurrentLevelOfStoryOne(Prefs::GetCurrentLevelOfStoryOne() + 1);
            break;
        case PlayMode::StoryTwo:
            Prefs::SetCurrentLevelOfStoryTwo(Prefs::GetCurrentLevelOfStoryTwo() + 1);
            break;
        default:
            break;
    }
    // Stored before loading, so it is in place when the next scene starts. This screen writes 0
    // for Menu, 1 for Next, 2 for Weapons, 3 for a skip or a story-one retry and 4 for any other
    // retry.
    Prefs::SetNext(1);
    if (HudMenuManager* hud = hudMenu.get()) hud->LoadMenuLevel();
}

void GameOverMenuManager::OnClick_Retry() {
    Leave();
    HudMenuManager* hud = hudMenu.get();
    // Only story one goes straight back into gameplay; other modes retry by way of the menu scene.
    if (Prefs::GetMode() == PlayMode::StoryOne) {
        Prefs::SetNext(3);
        if (hud != nullptr) hud->LoadGamePlayLevel();
        return;
    }
    Prefs::SetNext(4);
    if (hud != nullptr) hud->LoadMenuLevel();
}

void GameOverMenuManager::OnClick_Menu() {
    Leave();
    Prefs::SetNext(0);
    if (HudMenuManager* hud = hudMenu.get()) hud->LoadMenuLevel();
}

void GameOverMenuManager::OnClick_Weapons() {
    Leave();
    Prefs::SetNext(2);
    if (HudMenuManager* hud = hudMenu.get()) hud->LoadMenuLevel();
}

// ---- skipping a lost mission ----

void GameOverMenuManager::OnClick_ShowSkipMenu() {
    Cue(&AudioManager::Play_ButtonClickSound);
    SetShown(skipMenu, true);
}

void GameOverMenuManager::OnClick_NoSkip() {
    Cue(&AudioManager::Play_ButtonClickSound);
    SetShown(skipMenu, false);
}

void GameOverMenuManager::OnClick_YesSkip() {
    Cue(&AudioManager::Play_ButtonClickSound);
    SetShown(skipMenu, false);
    // Cash is not tested here; that was done when ShowSkipButtonIfAffordable() decided whether to
    // offer the skip.
    Prefs::DeductCash(SkipLevelPrice());
    switch (Prefs::GetMode()) {
        case PlayMode::StoryOne:
            // Raises only the furthest open mission; unlike OnClick_Next(), a skip leaves the
            // current index where it is.
            OpenNextIfFurthest(Prefs::GetCurrentLevelOfStoryOne(), Prefs::GetLevelsOfStory_One(),
                               &Prefs::SetLevelsOfStory_One);
            break;
        case PlayMode::StoryTwo:
            OpenNextIfFurthest(Prefs::GetCurrentLevelOfStoryTwo(), Prefs::GetLevelsOfStory_Two(),
                               &Prefs::SetLevelsOfStory_Two);
            break;
        default:
            break;
    }
    Prefs::SetNext(3);
    // Done directly, not through Leave(), which would play the click sound a second time.
    Time::timeScale = 1;
    if (HudMenuManager* hud = hudMenu.get()) hud->LoadMenuLevel();
}

}  // namespace kage
