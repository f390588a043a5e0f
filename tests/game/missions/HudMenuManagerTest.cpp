/*
 * Drives the HUD controller of a built mission through its buttons and scene bindings and checks
 * the state it shares with the rest of the game: time scale, listener volume, stored preferences,
 * mission flags and the active scene. Most tests build and brief a mission first, then press play
 * or pause. Where ads or the connection monitor matter, the ads are started before the briefing.
 * Leaving a mission goes through the loading screen, so those tests step the clock past it before
 * they read the scene name.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/Constants.h"
#include "packages/ads/AdSdk.h"
#include "tests/game/missions/MissionFixture.h"

namespace kage {
namespace {

using testing::kTestGameplay;
using testing::kTestMenus;
using testing::MissionTest;

class HudMenuManagerTest : public MissionTest {
  protected:
    // A mission of mode 1 briefed and waiting for play.
    void Briefed(int mode = 1) {
        Build(mode, 0);
        // The started level registers with the HUD and opens the briefing during the first frames,
        // so a press made straight after Build would come too early.
        Frames(3);
    }
    [[nodiscard]] static bool BannerVisible() {
        return AdSdk::StateJson()["formats"]["banner"]["visible"].get<bool>();
    }
    // Runs the loading screen to its end (10 s and "Welcome!") and the scene change.
    static void FinishLoading() { Seconds(11); }
    [[nodiscard]] static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    // Dereferences the component without a check, so the pause panel must carry a
    // PauseMenuManager.
    PauseMenuManager& Pause() const {
        return *hud->gamePauseMenu->GetComponent<PauseMenuManager>();
    }
};

TEST_F(HudMenuManagerTest, PlayStartsTheMissionShowsControlsAndClockAndTellsTheListeners) {
    StartAds();
    Briefed();
    int heard = 0;
    // The listener captures the local counter by reference, so it is valid just while this test
    // body runs. Its inner check pins the order inside the press: hide the briefing first, then
    // notify.
    HudMenuManager::onGameStart.Add([&] {
        ++heard;
        EXPECT_FALSE(Shown(hud->levelObjectiveMenu))
            << "the briefing is gone before the listeners hear";
    });
    // Clicks are compared as a difference, which keeps earlier sounds out of the count.
    const int clicks = Clicks();
    hud->OnClick_StartGame();
    EXPECT_TRUE(Constants::isGameStarted);
    EXPECT_TRUE(Shown(hud->playerControlsMenu));
    EXPECT_TRUE(hud->timeMenu->gameObject().activeSelf());
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(BannerVisible());
}

TEST_F(HudMenuManagerTest, PausingWithoutAdManagerFreezesAndMutesButCountsNothingDown) {
    Briefed();
    hud->OnClick_StartGame();
    hud->OnClick_PauseMenu();
    EXPECT_TRUE(Shown(hud->gamePauseMenu));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(AudioListener::volume, 0);
    // Gives a countdown the chance to start before the test looks for one.
    Frames(1);
    EXPECT_FALSE(Shown(hud->viewAdMenu));
    EXPECT_EQ(hud->countdownText->text, "");
}

TEST_F(HudMenuManagerTest, PausingCountsThreeTwoOneZeroInRealTimeThenShowsAnInterstitial) {
    StartAds();
    Briefed();
    hud->OnClick_StartGame();
    ASSERT_TRUE(BannerVisible());
    hud->OnClick_PauseMenu();
    EXPECT_FALSE(BannerVisible());
    // Taken after the press, so that the comparison at the end covers the whole countdown.
    const double gameTime = Time::time;
    std::vector<std::string> seen;
    for (int frame = 0; frame < 120; ++frame) {  // two seconds of real time
        // Records a text just when it differs from the last one. The first sample is taken before
        // a frame has run, so the press itself must already have written the 3.
        if (seen.empty() || seen.back() != hud->countdownText->text)
            seen.push_back(hud->countdownText->text);
        // The check comes before this round's frame, so 89 frames have run since the press: at 60
        // a second about 1.48 s, just short of the 1.5 s at which the ad may come.
        if (frame == 89) {
            EXPECT_FALSE(AdSdk::FullscreenShowing()) << "no ad before 1.5 s";
        }
        Frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Viewing Advertisement.... 3", "Viewing Advertisement.... 2",
                        "Viewing Advertisement.... 1", "Viewing Advertisement.... 0"}));
    EXPECT_FALSE(Shown(hud->viewAdMenu));
    EXPECT_EQ(AdSdk::FullscreenShowing(), AdFormat::Interstitial);
    EXPECT_EQ(Time::time, gameTime) << "game time stayed frozen";
}

class ResumeTest : public HudMenuManagerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResumeTest, ResumeLetsTimeRunAndGivesTheSoundBackOnlyWhenItIsOn) {
    const int sound = GetParam();
    // Stored before the mission is built. With 3 the volume must return to 1 on resume; with 0 it
    // must stay at 0 although time runs again.
    PlayerPrefsManager::SetSound(sound);
    StartAds();
    Briefed();
    hud->OnClick_StartGame();
    hud->OnClick_PauseMenu();
    Pause().OnClick_ResumeGame();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(Shown(hud->gamePauseMenu));
    EXPECT_EQ(AudioListener::volume, sound == 3 ? 1 : 0);
    EXPECT_TRUE(BannerVisible());
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, ResumeTest, ::testing::Values(3, 0));

// One way out of the pause panel: the mode played, the stored Next before and after, the button
// pressed and the scene reached.
struct LeaveCase {
    int mode;
    int nextBefore;
    bool retry;  // else Menu
    int nextAfter;
    const char* scene;
};

class PauseLeaveTest : public HudMenuManagerTest,
                       public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PauseLeaveTest, RetryAndMenuWriteNextAndLeaveThroughTheLoadingScreenWithSoundStillOff) {
    const LeaveCase& c = GetParam();
    PlayerPrefsManager::SetSound(3);
    PlayerPrefsManager::SetNext(c.nextBefore);
    Briefed(c.mode);
    // Pauses straight from the briefing, without play and without ads, so no countdown gets in the
    // way of leaving.
    hud->OnClick_PauseMenu();
    const int clicks = Clicks();
    c.retry ? Pause().OnClick_Retry() : Pause().OnClick_Menu();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(PlayerPrefsManager::GetNext(), c.nextAfter);
    EXPECT_TRUE(Shown(hud->loading.loadingScreen));
    FinishLoading();
    EXPECT_EQ(ActiveScene(), c.scene);
    // Pausing set the volume to 0 and the stored sound is 3, so a 0 here shows that leaving does
    // not restore it, unlike resuming.
    EXPECT_EQ(AudioListener::volume, 0) << "the menu's settings set it from the profile";
}

// Retry stores 3 in mode 1 and 4 in modes 2 and 4, and reloads the gameplay scene. Menu stores 0;
// its rows start from 1 and 3, so that the 0 proves a write.
INSTANTIATE_TEST_SUITE_P(Table, PauseLeaveTest,
                         ::testing::Values(LeaveCase{1, 0, true, 3, kTestGameplay},
                                           LeaveCase{2, 0, true, 4, kTestGameplay},
                                           LeaveCase{4, 0, true, 4, kTestGameplay},
                                           LeaveCase{1, 1, false, 0, kTestMenus},
                                           LeaveCase{4, 3, false, 0, kTestMenus}));

class LoadMenuLevelTest : public HudMenuManagerTest,
                          public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(LoadMenuLevelTest, ReloadsTheGameplaySceneOnlyWhenNextIsOne) {
    const auto [next, scene] = GetParam();
    Briefed();
    // Written after the briefing, so LoadMenuLevel sees this value whatever the mission start
    // stored.
    PlayerPrefsManager::SetNext(next);
    hud->LoadMenuLevel();
    FinishLoading();
    EXPECT_EQ(ActiveScene(), scene);
}

INSTANTIATE_TEST_SUITE_P(ByNext, LoadMenuLevelTest,
                         ::testing::Values(std::pair{1, kTestGameplay}, std::pair{0, kTestMenus},
                                           std::pair{2, kTestMenus}, std::pair{4, kTestMenus}));

TEST_F(HudMenuManagerTest, LoadGamePlayLevelReloadsTheGameplayScene) {
    Briefed();
    hud->LoadGamePlayLevel();
    Seconds(10);
    EXPECT_NE(ActiveScene(), kTestGameplay) << "the loading screen stays at least ten seconds";
    // Eleven seconds in total, the time FinishLoading allows for the loading screen and the scene
    // change.
    Seconds(1);
    EXPECT_EQ(ActiveScene(), kTestGameplay);
}

TEST_F(HudMenuManagerTest, ADelayedGameOverWaitsInGameTimeAndEveryCallOpensTheResultsAgain) {
    Briefed();
    hud->OnClick_StartGame();
    hud->GameOver(2);
    Seconds(1.9f);
    EXPECT_FALSE(Shown(hud->gameOverMenu));
    Time::timeScale = 0;
    Seconds(1);
    EXPECT_FALSE(Shown(hud->gameOverMenu)) << "frozen game time holds it back";
    Time::timeScale = 1;
    // 1.9 s before the freeze and 0.2 s after it make 2.1 s of game time, past the delay of 2.
    Seconds(0.2f);
    EXPECT_TRUE(Shown(hud->gameOverMenu));

    hud->gameOverMenu->SetActive(false);
    hud->GameOver(0.5f);
    hud->GameOver(1);
    // Both delays start together. At 0.6 s the 0.5 s call has opened the panel; it is closed by
    // hand, and at 1.1 s the 1 s call must open it again.
    Seconds(0.6f);
    EXPECT_TRUE(Shown(hud->gameOverMenu));
    hud->gameOverMenu->SetActive(false);
    Seconds(0.5f);
    EXPECT_TRUE(Shown(hud->gameOverMenu)) << "the second call opens it again";

    hud->gameOverMenu->SetActive(false);
    // Without an argument there is no wait: the panel must be open before another frame runs.
    hud->GameOver();
    EXPECT_TRUE(Shown(hud->gameOverMenu)) << "at once";
}

TEST_F(HudMenuManagerTest, SceneBindingsSetTheMissionFlagsAndOpenPanels) {
    Briefed();
    hud->LevelComplete();
    EXPECT_TRUE(Constants::isGameOver);
    EXPECT_TRUE(Constants::isPlayerWin);
    // Called straight after a win, so the win flag has to be cleared and not just left at its
    // default.
    hud->LevelFail();
    EXPECT_TRUE(Constants::isGameOver);
    EXPECT_FALSE(Constants::isPlayerWin);

    // The briefing opened this panel already; it is closed so that ShowRespawnMenu has to open it.
    hud->levelObjectiveMenu->SetActive(false);
    hud->ShowRespawnMenu();
    EXPECT_TRUE(Shown(hud->levelObjectiveMenu));
    hud->ShowFadeImage();
    EXPECT_TRUE(Shown(hud->fadeImage));
    hud->OpenGrenadeMenu();
    hud->OpenHealthKitMenu();
    EXPECT_TRUE(Shown(hud->grenadeStoreMenu));
    EXPECT_TRUE(Shown(hud->healthKitStoreMenu));
    const int clicks = Clicks();
    hud->OnClick_OpenStore();
    EXPECT_TRUE(Shown(hud->storeMenu));
    EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(HudMenuManagerTest, ALostConnectionFreezesTheMissionUntilARetryFindsOne) {
    StartAds();
    // The monitor looks about every five seconds, so a step of 5.1 s is sure to include one check.
    Seconds(5.1f);  // the monitor's first check has seen the connection
    Briefed();
    hud->OnClick_StartGame();
    network->Set(platform::NetworkReachability::NotReachable);
    Seconds(5.1f);  // the next check sees it gone
    EXPECT_TRUE(Shown(hud->noInternetAvailablePopup));
    EXPECT_TRUE(hud->errorOnInternet);
    EXPECT_EQ(Time::timeScale, 0);

    network->Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Sends the good news by hand instead of waiting for the next check. The popup has to ignore
    // it, because taking it down is left to the retry button.
    AdsManager::OnInternetStatusChanged.Invoke(true);
    EXPECT_TRUE(Shown(hud->noInternetAvailablePopup)) << "only Retry takes it down";

    Button& retry = *hud->noInternetAvailablePopup->GetComponent<NoInternetPopup>()->retryButton;
    // First retry with the network gone again: the popup stays, time stays frozen and the failure
    // is logged once.
    network->Set(platform::NetworkReachability::NotReachable);
    retry.Press();
    EXPECT_TRUE(Shown(hud->noInternetAvailablePopup));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(CountLines("RetryCallBack: Internet connection lost"), 1);

    network->Set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The SDK was initialized once by StartAds, so the baseline is read here and a successful
    // retry must add exactly one line.
    const int initializations = CountLines("Ad SDK initialized");
    retry.Press();
    EXPECT_FALSE(Shown(hud->noInternetAvailablePopup));
    EXPECT_FALSE(hud->errorOnInternet);
    EXPECT_EQ(Time::timeScale, 1);
    Frames(2);
    EXPECT_EQ(CountLines("Ad SDK initialized"), initializations + 1);
}

TEST_F(HudMenuManagerTest, AMissionOpenedOfflineShowsThePopupAndAnUnloadedHudNoLongerListens) {
    StartAds();
    // Lost before the mission is built, so the HUD has to notice it while opening, within the
    // three frames of the briefing.
    network->Set(platform::NetworkReachability::NotReachable);
    Briefed();
    EXPECT_TRUE(Shown(hud->noInternetAvailablePopup));
    EXPECT_EQ(CountLines("Splash: Internet connection lost"), 1);
    Destroy(hud->gameObject());
    // The destruction needs a frame to take effect before the event is raised.
    Frames(1);
    AdsManager::OnInternetStatusChanged.Invoke(false);  // must not reach the destroyed controller
    EXPECT_FALSE(AdsManager::OnInternetStatusChanged.HasListeners());
}

}  // namespace
}  // namespace kage
