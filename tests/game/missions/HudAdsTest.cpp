/*
 * Presses play and pause on a HUD that has just a pause panel, an ad panel and a countdown label,
 * and reads the ad layer's log lines and the SDK's fullscreen query to see what it did. The first
 * test starts the ads beforehand; the second skips that step, so the same two presses must leave
 * banner and countdown alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/missions/HudMenuManager.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/store/AdsFixture.h"

namespace kage::testing {
namespace {

// The HUD with its hidden pause panel and ad countdown.
class HudAdsTest : public AdsTest {
  protected:
    Ref<HudMenuManager> hud;

    void SetUp() override {
        AdsTest::SetUp();
        MakeSoundCues("click", "typing");
        GameObject& object = GameObject::Create("HudMenuManager");
        hud = object.AddComponent<HudMenuManager>();
        hud->gamePauseMenu = Hidden(object, "gamePauseMenu");
        GameObject& ad = Hidden(object, "viewAdMenu");
        hud->viewAdMenu = ad;
        hud->countdownText = ad.CreateChild("countdownText").AddComponent<Text>();
    }
};

TEST_F(HudAdsTest, PlayShowsTheBannerAndPauseHidesItAndCountsDownToAnInterstitial) {
    StartAds();
    hud->OnClick_StartGame();
    EXPECT_EQ(CountLines("Showing Banner..."), 1);

    // The countdown below has to finish while game time stands still.
    Time::timeScale = 0;  // the pause panel freezes the game
    hud->OnClick_PauseMenu();
    EXPECT_TRUE(hud->gamePauseMenu->activeSelf());
    EXPECT_EQ(CountLines("Hide Banner..."), 1);
    // Frames that repeat a text add nothing, so 120 frames reduce to four entries.
    EXPECT_EQ(
        LinesShown(*hud->countdownText, 120),
        (std::vector<std::string>{"Viewing Advertisement.... 3", "Viewing Advertisement.... 2",
                                  "Viewing Advertisement.... 1", "Viewing Advertisement.... 0"}));
    EXPECT_FALSE(hud->viewAdMenu->activeSelf());
    EXPECT_EQ(AdSdk::FullscreenShowing(), AdFormat::Interstitial);
}

TEST_F(HudAdsTest, PausingWithoutAnAdManagerOnlyShowsThePausePanel) {
    hud->OnClick_StartGame();
    hud->OnClick_PauseMenu();
    EXPECT_TRUE(hud->gamePauseMenu->activeSelf());
    EXPECT_FALSE(hud->viewAdMenu->activeSelf());
    // Zero lines for both messages show that neither press reached the banner.
    EXPECT_EQ(CountLines("Hide Banner..."), 0);
    EXPECT_EQ(CountLines("Showing Banner..."), 0);
}

}  // namespace
}  // namespace kage::testing
