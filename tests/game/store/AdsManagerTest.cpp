/*
 * Runs the ad manager against the simulated ad SDK and checks what it does when loads, displays
 * and rewards succeed or fail. Tests choose the SDK's next answers with calls such as SetReady and
 * FailNextDisplay, let frames pass, then read the log, the SDK state, the manager's events or the
 * analytics events. Availability is often set before StartAds, because that call already runs the
 * first loads. Two parameterized fixtures cover how formats reload: some wait longer after each
 * failure, some ask again at once, and one does not retry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "tests/game/store/AdsFixture.h"

namespace kage {
namespace {

using testing::AdsTest;

// ---- load back-off ----

struct BackOffCase {
    AdFormat format;
    const char* loading;
    // Only the start of the log line: the error code is appended to it, as in NoFill.
    const char* failed;
};

class AdsBackOffTest : public AdsTest, public ::testing::WithParamInterface<BackOffCase> {
  protected:
    struct TimedLine {
        // The time at which the line was collected, not logged. It is exact to the frame only
        // while Collect runs after each one.
        double time;
        std::string text;
    };
    std::vector<TimedLine> lines;

    void Collect() {
        for (auto& l : Debug::Recent(Debug::kRingSize)) lines.push_back({Time::time, l.text});
        // Clearing after the copy keeps a line from being collected, and so counted, twice.
        Debug::ClearRecent();
    }
    // Runs frames until `text` has been logged `count` times in all.
    void RunUntilLogged(const std::string& text, int count) {
        // The limit of 36000 frames ends the loop when the line does not come. The checks that
        // follow then fail instead of the test hanging.
        for (int frame = 0; Logged(text) < count && frame < 60 * 600; ++frame) {
            Frames(1);
            Collect();
        }
    }
    [[nodiscard]] int Logged(const std::string& text) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.text == text; }));
    }
    // Seconds from each failure to the load that follows it.
    [[nodiscard]] std::vector<double> Waits(const std::string& failed) const {
        std::vector<double> waits;
        // A negative time means that no failure is waiting for its reload. The very first load
        // therefore yields no wait.
        double failedAt = -1;
        for (auto& l : lines) {
            if (l.text == failed) failedAt = l.time;
            if (l.text == GetParam().loading && failedAt >= 0) {
                // A failure collected at 10 s and a load at 12 s give a wait of 2. Resetting the
                // mark keeps a further load from being measured against the same failure.
                waits.push_back(l.time - failedAt);
                failedAt = -1;
            }
        }
        return waits;
    }
};

TEST_P(AdsBackOffTest, FailedLoadsRetryAfterDoublingWaitsThatStopAt64AndRestartAfterASuccess) {
    const BackOffCase c = GetParam();
    const std::string noFill = std::string(c.failed) + "NoFill";
    // Comes before StartAds so that the very first load fails as well.
    AdSdk::SetReady(c.format, false);
    StartAds();
    // Stamps the lines logged during start-up with the present time. That suits the failure, which
    // ends the start-up wait. The time of the first load is not used.
    Collect();
    RunUntilLogged(c.loading, 8);  // the first load and seven retries

    // The wait doubles with each failure in a row: 2, 4, 8, 16, 32, 64. The seventh would be 128
    // and is held at 64.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    const std::vector<double> waits = Waits(noFill);
    // Must stop the test on a mismatch, since the loop uses positions in one list to index the
    // other.
    ASSERT_EQ(waits.size(), expected.size());
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(waits[i], expected[i], 1e-3) << "failure " << i + 1;

    // The eighth load succeeds; the ad is then withdrawn, which fails like a load.
    lines.clear();
    AdSdk::SetReady(c.format, true);
    AdSdk::SetReady(c.format, false);
    Collect();
    RunUntilLogged(c.loading, 1);
    ASSERT_EQ(Waits(noFill).size(), 1u);
    // A success starts the count again: the next failure waits 2 s, not 64.
    EXPECT_NEAR(Waits(noFill)[0], 2, 1e-3);
}

// Found by googletest through the argument's namespace. Without it, a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const BackOffCase& c, std::ostream* out) {
    *out << AdFormatName(c.format);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AdsBackOffTest,
    ::testing::Values(BackOffCase{AdFormat::Interstitial, "Loading Interstitial...",
                                  "Interstitial failed to load with error code: "},
                      BackOffCase{AdFormat::Rewarded, "Loading Rewarded...",
                                  "Rewarded ad failed to load with error code: "}),
    [](const auto& info) { return std::string(AdFormatName(info.param.format)); });

// ---- other reload rules ----

struct ReloadCase {
    AdFormat format;
    bool display;        // a show that fails, instead of a load
    const char* logged;  // the line the failure writes, "" for none
    const char* atOnce;  // the format's state right after the failure, before any frame
    const char* later;   // and 100 s later
};

class AdsReloadTest : public AdsTest, public ::testing::WithParamInterface<ReloadCase> {
  protected:
    // Asks the SDK and not the manager, so a reload counts only if the request really arrived
    // there.
    [[nodiscard]] static std::string StateOf(AdFormat format) {
        return AdSdk::StateJson()["formats"][std::string(AdFormatName(format))]["state"];
    }
};

TEST_P(AdsReloadTest, AFailureReloadsAtOnceOrNeverAsItsFormatSays) {
    AdsManager& ads = StartAds();
    const ReloadCase& c = GetParam();
    // Starting from a loaded ad makes sure that the states checked later come from the failure and
    // not from an unfinished first load.
    ASSERT_EQ(StateOf(c.format), "ready");
    if (c.display) {
        AdSdk::FailNextDisplay(c.format);
        // The interstitial is shown whatever the case says, as it is the one row with display set.
        // A display row for another format would need its own show call here.
        ads.ShowInterstitialAdIfReady();
    } else {
        AdSdk::SetReady(c.format, false);  // the loaded ad is withdrawn: a failed load
    }
    if (*c.logged != '\0') {
        EXPECT_EQ(CountLines(c.logged), 1);
    }
    // No frame has run since the failure, so loading here means that the reload was requested from
    // within the failure callback. A delayed retry would still be idle.
    EXPECT_EQ(StateOf(c.format), c.atOnce);
    // Longer than the longest back-off wait of 64 s, so a format that is still idle afterwards is
    // not merely waiting.
    Seconds(100);
    EXPECT_EQ(StateOf(c.format), c.later);
}

// The display row ends in ready because its fill was not taken away, so the reload succeeds. The
// three withdrawn formats have nothing to load and cannot get that far.
INSTANTIATE_TEST_SUITE_P(
    Formats, AdsReloadTest,
    ::testing::Values(
        // Without fill every new load fails too, and is asked for again at once.
        ReloadCase{AdFormat::AppOpen, false, "", "loading", "loading"},
        ReloadCase{AdFormat::Banner, false, "Banner ad failed to load", "loading", "loading"},
        ReloadCase{AdFormat::MRec, false, "MRec ad failed to load", "idle", "idle"},
        ReloadCase{AdFormat::Interstitial, true,
                   "Interstitial failed to display with error code: RenderFailed", "loading",
                   "ready"}),
    [](const auto& info) { return std::string(AdFormatName(info.param.format)); });

// ---- set-up ----

TEST_F(AdsTest, InitializingTwiceSubscribesEachHandlerOnceAndDestroyingUnsubscribesThem) {
    AdsManager& ads = StartAds();
    ads.InitializeAds();
    Frames(1);
    Seconds(1);
    for (AdFormat format : kAdFormats) {
        // A second subscription would run the handler twice for each ad, doubling log lines and
        // retries.
        EXPECT_EQ(AdSdk::Callbacks(format).onLoaded.Count(), 1u) << AdFormatName(format);
        EXPECT_EQ(AdSdk::Callbacks(format).onLoadFailed.Count(), 1u) << AdFormatName(format);
    }
    // The second initialization finds the ad ready and says so instead of loading it again. The
    // initialized line still appears twice, as each call reports its own result.
    EXPECT_EQ(CountLines("Interstitial loaded"), 1);
    EXPECT_EQ(CountLines("Interstitial Ad is already Loaded"), 1);
    EXPECT_EQ(CountLines("Banner Ad is already Loaded"), 1);
    EXPECT_EQ(CountLines("Ad SDK initialized"), 2);

    ads.ShowInterstitialAdIfReady();
    ASSERT_TRUE(AdSdk::CloseFullscreenAd());
    // Shows the single subscription in action: two handlers would have logged the dismissal twice.
    EXPECT_EQ(CountLines("Interstitial dismissed"), 1);

    // The SDK's callback lists are static and outlive the manager. A handler left behind would
    // later be called on a destroyed object.
    Destroy(ads.gameObject());
    Frames(1);
    EXPECT_FALSE(AdSdk::onInitialized.HasListeners());
    for (AdFormat format : kAdFormats) {
        EXPECT_FALSE(AdSdk::Callbacks(format).onLoaded.HasListeners()) << AdFormatName(format);
        EXPECT_FALSE(AdSdk::Callbacks(format).onRevenuePaid.HasListeners()) << AdFormatName(format);
    }
}

TEST_F(AdsTest, AFailedInitializationIsLoggedAndSetsUpNoFormatUntilALaterOneSucceeds) {
    // The empty key is set before the manager's object wakes, and the first initialization then
    // fails.
    AdsManager& ads = StartAds([](AdsManager& m) { m.sdkKey = ""; });
    EXPECT_TRUE(Debug::Contains("Ad SDK was not initialized"));
    // Handlers are attached only once initialization has succeeded, so a failed attempt leaves
    // none behind.
    EXPECT_FALSE(AdSdk::Callbacks(AdFormat::Interstitial).onLoaded.HasListeners());
    EXPECT_EQ(CountLines("Loading Interstitial..."), 0);

    // Gives the key to the SDK directly, so that the same manager can try again without being
    // rebuilt.
    AdSdk::SetAccountKey("a-key");
    ads.InitializeAds();
    Frames(1);
    Seconds(AdSdk::settings().loadSeconds);
    EXPECT_EQ(CountLines("Interstitial loaded"), 1);
    EXPECT_TRUE(ads.isBannerAdLoaded);
    EXPECT_TRUE(ads.isMRecAdLoaded);
}

// ---- rewarded video ----

TEST_F(AdsTest, ARewardedRequestWithNothingLoadedRaisesTheNoVideoEventBeforeItReturns) {
    AdSdk::SetReady(AdFormat::Rewarded, false);
    AdsManager& ads = StartAds();
    int noVideo = 0;
    ads.OnNoVideoAvailableEvent.Add([&] { ++noVideo; });
    ads.ShowRewardedAdIfReady();
    // Checked with no frame in between: a caller can rely on having the answer when the show call
    // returns.
    EXPECT_EQ(noVideo, 1);
    EXPECT_TRUE(Debug::Contains("No Rewarded Video Available..."));
}

TEST_F(AdsTest, OnlyARewardedVideoClosedWithoutItsRewardRaisesTheNoRewardEvent) {
    AdsManager& ads = StartAds();
    int earned = 0, noReward = 0;
    ads.OnUserEarnedRewardEvent.Add([&] { ++earned; });
    ads.OnVideoLoadedButNoRewardEvent.Add([&] { ++noReward; });
    const float reload = AdSdk::settings().loadSeconds;

    ads.ShowRewardedAdIfReady();
    ASSERT_TRUE(AdSdk::WatchRewarded());
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(noReward, 0);

    // Gives the replacement for the closed video time to load. Without it, the second show would
    // have nothing to play.
    Seconds(reload);
    ads.ShowRewardedAdIfReady();
    // Closes the video before its reward. The no-reward event depends on the earlier reward having
    // been forgotten by the time this one is shown.
    ASSERT_TRUE(AdSdk::CloseFullscreenAd());
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(noReward, 1) << "the next video starts without the earlier reward";
    EXPECT_EQ(CountLines("Rewarded ad dismissed"), 2);

    Seconds(reload);
    EXPECT_TRUE(AdSdk::IsReady(AdFormat::Rewarded, ads.rewardedAdUnitId)) << "closing reloads";
}

TEST_F(AdsTest, ARewardedDisplayFailureReloadsAndRaisesNoGameEvent) {
    AdsManager& ads = StartAds();
    int events = 0;
    // All three events feed one counter, so zero proves that none of them was raised.
    ads.OnUserEarnedRewardEvent.Add([&] { ++events; });
    ads.OnNoVideoAvailableEvent.Add([&] { ++events; });
    ads.OnVideoLoadedButNoRewardEvent.Add([&] { ++events; });
    AdSdk::FailNextDisplay(AdFormat::Rewarded);
    ads.ShowRewardedAdIfReady();
    EXPECT_TRUE(Debug::Contains("Rewarded ad failed to display with error code: RenderFailed"));
    EXPECT_EQ(events, 0);
    // One load from the start and one straight after the display failure.
    EXPECT_EQ(CountLines("Loading Rewarded..."), 2);
}

// ---- revenue ----

TEST_F(AdsTest, EveryPaidImpressionButAppOpenSendsOneAdRevenueEvent) {
    AdsManager& ads = StartAds();
    // The ad unit is a pointer into the manager, which keeps the manager's own value as the
    // reference. A null line marks the format whose impressions send no event.
    struct Case {
        AdFormat format;
        std::function<void()> show;
        const std::string* adUnit;
        const char* line;
    };
    const std::vector<Case> cases = {
        {AdFormat::Banner, [&] { ads.ShowBannerAd(); }, &ads.bannerAdUnitId,
         "Banner ad revenue paid"},
        {AdFormat::Interstitial, [&] { ads.ShowInterstitialAdIfReady(); },
         &ads.interstitialAdUnitId, "Interstitial revenue paid"},
        {AdFormat::Rewarded, [&] { ads.ShowRewardedAdIfReady(); }, &ads.rewardedAdUnitId,
         "Rewarded ad revenue paid"},
        {AdFormat::MRec, [&] { ads.ShowMRecAd(); }, &ads.mrecAdUnitId, "MRec ad revenue paid"},
        {AdFormat::AppOpen, [&] { ads.ShowAppOpenAdIfReady(); }, &ads.appOpenAdUnitId, nullptr},
    };
    for (const auto& c : cases) {
        // Events of earlier cases remain in memory, so each case is judged by the increase and not
        // by the total.
        const size_t before = EventsNamed("ad_revenue").size();
        c.show();
        (void)AdSdk::CloseFullscreenAd();
        const auto events = EventsNamed("ad_revenue");
        if (c.line == nullptr) {
            EXPECT_EQ(events.size(), before) << "app-open impressions are not tracked";
            continue;
        }
        ASSERT_EQ(events.size(), before + 1) << AdFormatName(c.format);
        EXPECT_EQ(CountLines(c.line), 1);
        const double revenue =
            AdSdk::settings().revenuePerImpression[static_cast<size_t>(c.format)];
        // The parameters are compared as a list, so their order counts as well as their values.
        // The placement is sent even though it is empty.
        const std::vector<AnalyticsParameter> expected = {
            {"revenue", revenue},   {"currency", "USD"},  {"ad_network", "SimulatedNetwork"},
            {"ad_unit", *c.adUnit}, {"ad_placement", ""},
        };
        EXPECT_EQ(events.back().params, expected) << AdFormatName(c.format);
    }
    EXPECT_EQ(AdSdk::StateJson()["formats"]["app_open"]["state"], "loading")
        << "closing the app-open ad loads the next";
}

// ---- settings ----

TEST_F(AdsTest, TheKeyAndAdUnitsComeFromSettingsAndNeverReachTheLog) {
    // Reads the settings independently of the manager, so the comparison further down shows that
    // its key and interstitial unit really come from there.
    const auto settings = Resources::LoadContentFile("data/settings.json");
    ASSERT_TRUE(settings);
    const auto& section = settings->at("ads");
    std::vector<std::string> secrets = {section.at("sdkKey").get<std::string>()};
    for (const auto& [format, unit] : section.at("adUnits").items())
        secrets.push_back(unit.get<std::string>());

    AdsManager& ads = StartAds();
    EXPECT_EQ(ads.sdkKey, secrets[0]);
    EXPECT_EQ(ads.interstitialAdUnitId, section.at("adUnits").at("interstitial"));

    // Shows, closes, the debugger, display and load failures of every kind.
    ads.ShowAppOpenAdIfReady();
    (void)AdSdk::CloseFullscreenAd();
    ads.ShowBannerAd();
    ads.HideBannerAd();
    ads.ShowMRecAd();
    ads.ShowDebugger();
    AdSdk::FailNextDisplay(AdFormat::Interstitial);
    ads.ShowInterstitialAdIfReady();
    ads.ShowRewardedAdIfReady();
    (void)AdSdk::WatchRewarded();
    for (AdFormat format : kAdFormats) {
        AdSdk::FailNextLoad(format);
        // Withdrawing the ad makes each format go through its failure path, where an error message
        // could most easily include an ad unit.
        AdSdk::SetReady(format, false);
    }
    Seconds(10);
    // Nothing rewarded is loaded any more, so this covers the no-video message too.
    ads.ShowRewardedAdIfReady();

    const auto lines = Debug::Recent(Debug::kRingSize);
    // An empty log would pass the search below without proving anything, so a fair number of lines
    // is required first.
    ASSERT_GT(lines.size(), 20u);
    for (const auto& line : lines) {
        for (const auto& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace kage
