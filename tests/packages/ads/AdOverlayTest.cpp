/*
 * Checks the overlay that stands in for a full-screen ad: it appears while an ad is on, and a tap
 * on it ends the ad. Ads are started through the ad manager, and touches go through the UI input
 * as a player's would.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiInput.h"
#include "packages/ads/AdOverlay.h"
#include "packages/ads/AdSdk.h"
#include "tests/game/store/AdsFixture.h"

namespace kage {
namespace {

using AdOverlayTest = testing::AdsTest;

TEST_F(AdOverlayTest, ShowsWhileAFullScreenAdIsOnAndATapEndsIt) {
    AdOverlay& overlay = AdOverlay::Create();
    AdsManager& ads = StartAds();
    Frames(2);
    EXPECT_FALSE(overlay.screen->activeSelf());

    ads.ShowInterstitialAdIfReady();
    Frames(1);
    ASSERT_TRUE(overlay.screen->activeSelf());
    EXPECT_NE(overlay.captionText->text.find("interstitial"), std::string::npos);
    EXPECT_TRUE(UiInput::Touch({640, 360})) << "the overlay takes a touch anywhere";
    EXPECT_FALSE(AdSdk::FullscreenShowing());
    // The tap ends the ad at once, but the overlay's screen follows on the next frame.
    Frames(1);
    EXPECT_FALSE(overlay.screen->activeSelf());
}

TEST_F(AdOverlayTest, TappingARewardedVideoCountsAsWatched) {
    AdOverlay::Create();
    AdsManager& ads = StartAds();
    int rewards = 0;
    AdSdk::Callbacks(AdFormat::Rewarded).onRewardEarned.Add([&](const AdReward&, const AdInfo&) { ++rewards; });
    ads.ShowRewardedAdIfReady();
    Frames(1);
    ASSERT_TRUE(UiInput::Touch({100, 100}));
    // One tap both earns the reward, exactly once, and closes the video.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(AdSdk::FullscreenShowing());
}

}  // namespace
}  // namespace kage
