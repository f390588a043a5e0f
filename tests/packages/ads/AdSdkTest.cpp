/*
 * Drives the static AdSdk through loads, shows, closes and ad views, and checks which callbacks
 * come back and in what order. The fixture sets half-second loads and a price per impression for
 * two formats, sets a key and initializes before each test. A Recorder hooks itself to one format
 * and turns its callbacks into words that a test compares with an expected list. A load normally
 * answers only after frames have run, while showing and closing an ad answer inside the call, so
 * where a test steps frames is part of what it checks.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "packages/ads/AdSdk.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/harness/ScopedListener.h"

namespace kage {
namespace {

using testing::EngineTest;

const std::string kUnit = "unit-under-test";

// Records every callback of one format, in order, as short words.
struct Recorder {
    // The three lists do not line up by index: a failed load adds to calls and errors but not to
    // infos, and a failed display adds to all three.
    std::vector<std::string> calls;
    std::vector<AdInfo> infos;
    std::vector<AdErrorCode> errors;

    // Every listener captures this, so a recorder must stay at one address and live for as long as
    // its format can still raise callbacks.
    explicit Recorder(AdFormat format) {
        AdCallbacks& c = AdSdk::Callbacks(format);
        c.onLoaded.Add([this](const AdInfo& i) { Note("loaded", i); });
        c.onLoadFailed.Add([this](const std::string&, const AdError& e) {
            calls.push_back("load failed");
            errors.push_back(e.code);
        });
        c.onShown.Add([this](const AdInfo& i) { Note("displayed", i); });
        c.onShowFailed.Add([this](const AdError& e, const AdInfo& i) {
            errors.push_back(e.code);
            Note("display failed", i);
        });
        c.onClosed.Add([this](const AdInfo& i) { Note("hidden", i); });
        c.onRevenuePaid.Add([this](const AdInfo& i) { Note("revenue", i); });
        c.onRewardEarned.Add([this](const AdReward&, const AdInfo& i) { Note("reward", i); });
    }
    void Note(const char* what, const AdInfo& info) {
        calls.emplace_back(what);
        infos.push_back(info);
    }
};

class AdSdkTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdSdkSettings settings;
        // Half a second is 30 frames at the 60 per second these tests run at; the frame counts and
        // the Load helper below depend on it.
        settings.loadSeconds = 0.5f;
        // The array is indexed by the numeric value of the format. These two prices are the ones
        // the tests later expect to find in the revenue callbacks.
        settings.revenuePerImpression[static_cast<size_t>(AdFormat::Interstitial)] = 0.0012;
        settings.revenuePerImpression[static_cast<size_t>(AdFormat::Banner)] = 0.0004;
        AdSdk::Configure(settings);
        AdSdk::SetAccountKey("key");
        AdSdk::Initialize();
        // Lets the answer to this Initialize go out now, so a listener added by a test hears only
        // the calls that test makes itself.
        Frames(1);
    }
    // Loads the format and runs the frames its answer takes.
    static void Load(AdFormat format) {
        AdSdk::Load(format, kUnit);
        // Must be no shorter than loadSeconds, or the helper would return while the load is still
        // pending.
        Seconds(0.5f);
    }
};

TEST_F(AdSdkTest, InitializationAnswersOnTheNextFrameAndFailsWithoutAKey) {
    std::vector<bool> answers;
    testing::ScopedListener listener(AdSdk::onInitialized,
                                     [&](bool ok) { answers.push_back(ok); });
    AdSdk::Initialize();
    EXPECT_TRUE(answers.empty()) << "answered asynchronously";
    // This frame has to run before the key changes, so that the first answer belongs to the key
    // given in SetUp.
    Frames(1);
    AdSdk::SetAccountKey("");
    AdSdk::Initialize();
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(AdSdkTest, ALoadAnswersAfterLoadSecondsOfRealTimeEvenWhileGameTimeIsFrozen) {
    Recorder recorder(AdFormat::Interstitial);
    Time::timeScale = 0;
    AdSdk::Load(AdFormat::Interstitial, kUnit);
    // 29 frames are about 0.483 s, just short of the 0.5 s load; the single frame further down
    // completes it. Game time stands still here, so only real time can bring the answer.
    Frames(29);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(AdSdk::IsReady(AdFormat::Interstitial, kUnit));
    Frames(1);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(AdSdk::IsReady(AdFormat::Interstitial, kUnit));
    // Readiness belongs to the ad unit as well as to the format.
    EXPECT_FALSE(AdSdk::IsReady(AdFormat::Interstitial, "another-unit"));
}

TEST_F(AdSdkTest, FillAndInjectedFailuresDecideALoad) {
    // Each case has a format of its own, so no recorder hears the callbacks of another case.
    struct Case {
        AdFormat format;
        bool fill;
        bool failNext;
        std::vector<std::string> calls;
        std::vector<AdErrorCode> errors;
    };
    const std::vector<Case> cases = {
        {AdFormat::Interstitial, true, false, {"loaded"}, {}},
        {AdFormat::Rewarded, false, false, {"load failed"}, {AdErrorCode::NoFill}},
        {AdFormat::AppOpen,
         true,
         true,
         {"load failed", "loaded"},
         {AdErrorCode::NetworkError}},  // once only
    };
    // Starting from the current settings keeps the load time and prices of SetUp; only the fill of
    // the formats under test is overwritten.
    AdSdkSettings settings = AdSdk::settings();
    for (const auto& c : cases) settings.fill[static_cast<size_t>(c.format)] = c.fill;
    AdSdk::Configure(settings);
    // A deque does not move its elements when emplace_back adds one. A growing vector would, and
    // the listeners would be left with a stale this.
    std::deque<Recorder> recorders;
    for (const auto& c : cases) {
        Recorder& recorder = recorders.emplace_back(c.format);
        if (c.failNext) AdSdk::FailNextLoad(c.format);
        Load(c.format);
        // The second load shows that the injected failure is spent by the first: AppOpen gives one
        // error, then "loaded".
        if (c.failNext) Load(c.format);
        EXPECT_EQ(recorder.calls, c.calls) << AdFormatName(c.format);
        EXPECT_EQ(recorder.errors, c.errors) << AdFormatName(c.format);
    }
}

TEST_F(AdSdkTest, AShownAdIsDisplayedAndPaidAtOnceAndStaysOnScreenUntilClosed) {
    Recorder recorder(AdFormat::Interstitial);
    Load(AdFormat::Interstitial);
    // Drops the "loaded" entry so that the next comparison covers the show alone.
    recorder.calls.clear();
    recorder.infos.clear();

    // No frame runs between this call and the check, so both callbacks must be raised inside Show.
    AdSdk::Show(AdFormat::Interstitial, kUnit);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"displayed", "revenue"}));
    // Revenue comes last, so the last info is the paid one.
    const AdInfo& paid = recorder.infos.back();
    EXPECT_EQ(paid.adUnit, kUnit);
    EXPECT_EQ(paid.format, "interstitial");
    EXPECT_FALSE(paid.network.empty());
    EXPECT_DOUBLE_EQ(paid.revenue, 0.0012);

    // Two seconds pass to show that the ad does not close by itself.
    Frames(120);
    EXPECT_EQ(AdSdk::StateJson()["formats"]["interstitial"]["state"], "showing");
    EXPECT_FALSE(AdSdk::WatchRewarded()) << "no rewarded video is on screen";
    EXPECT_TRUE(AdSdk::CloseFullscreenAd());
    EXPECT_EQ(recorder.calls.back(), "hidden");
    EXPECT_FALSE(AdSdk::CloseFullscreenAd());
    EXPECT_FALSE(AdSdk::IsReady(AdFormat::Interstitial, kUnit)) << "a shown ad is used up";
}

TEST_F(AdSdkTest, DisplayFailuresUseTheAdUpAndOnlyOneFullScreenAdIsOnScreen) {
    Recorder interstitial(AdFormat::Interstitial);
    Recorder rewarded(AdFormat::Rewarded);
    Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);

    AdSdk::Show(AdFormat::Interstitial, kUnit);
    // The interstitial is still up, so this show is refused even though a rewarded ad is loaded.
    AdSdk::Show(AdFormat::Rewarded, kUnit);
    EXPECT_EQ(rewarded.calls.back(), "display failed");
    EXPECT_EQ(rewarded.errors.back(), AdErrorCode::AnotherAdOnScreen);
    EXPECT_TRUE(AdSdk::CloseFullscreenAd());

    // The first interstitial was used up by being shown, so the injected display failure needs a
    // newly loaded one. The screen is free by now, which leaves the injection as the only cause of
    // the error.
    Load(AdFormat::Interstitial);
    AdSdk::FailNextDisplay(AdFormat::Interstitial);
    AdSdk::Show(AdFormat::Interstitial, kUnit);
    EXPECT_EQ(interstitial.calls.back(), "display failed");
    EXPECT_EQ(interstitial.errors.back(), AdErrorCode::RenderFailed);
    EXPECT_FALSE(AdSdk::IsReady(AdFormat::Interstitial, kUnit));
    EXPECT_FALSE(AdSdk::FailNextDisplay(AdFormat::Banner)) << "an ad view has no display to fail";
}

TEST_F(AdSdkTest, AWatchedRewardedVideoPaysItsRewardBeforeItCloses) {
    Recorder recorder(AdFormat::Rewarded);
    Load(AdFormat::Rewarded);
    AdSdk::Show(AdFormat::Rewarded, kUnit);
    // One call both earns the reward and closes the video; the list below pins "reward" before
    // "hidden".
    EXPECT_TRUE(AdSdk::WatchRewarded());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"loaded", "displayed", "revenue", "reward", "hidden"}));
}

TEST_F(AdSdkTest, TheReadySwitchWithdrawsALoadedAdAndCompletesALoadAtOnce) {
    Recorder recorder(AdFormat::Interstitial);
    Load(AdFormat::Interstitial);
    // Withdrawing a loaded ad is reported to listeners as a failed load with NoFill.
    AdSdk::SetReady(AdFormat::Interstitial, false);
    EXPECT_FALSE(AdSdk::IsReady(AdFormat::Interstitial, kUnit));
    EXPECT_EQ(recorder.errors, std::vector<AdErrorCode>{AdErrorCode::NoFill});

    AdSdk::Load(AdFormat::Interstitial, kUnit);
    // The load above is still pending, and the switch completes it without waiting for its half
    // second.
    AdSdk::SetReady(AdFormat::Interstitial, true);
    EXPECT_TRUE(AdSdk::IsReady(AdFormat::Interstitial, kUnit));
    // Twice the load time, long enough for a leftover timer to add a second "loaded".
    Seconds(1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"loaded", "load failed", "loaded"}))
        << "the load that completed early does not answer again";
}

TEST_F(AdSdkTest, AnAdViewStaysHiddenUntilShownAndPaysEachTimeItBecomesVisibleWithAnAd) {
    Recorder recorder(AdFormat::Banner);
    // The early call must not be remembered either: once the view is created and loaded, it is
    // still not visible.
    AdSdk::ShowView(AdFormat::Banner, kUnit);  // not created yet: nothing to show
    AdSdk::CreateView(AdFormat::Banner, kUnit, ScreenAnchor::TopCenter);
    Seconds(0.5f);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"loaded"});
    EXPECT_EQ(AdSdk::StateJson()["formats"]["banner"]["visible"], false);

    AdSdk::ShowView(AdFormat::Banner, kUnit);
    // Showing a view that is already visible pays nothing. Of the three shows after the load, only
    // the first and the one after HideView pay, which gives two revenue entries.
    AdSdk::ShowView(AdFormat::Banner, kUnit);
    AdSdk::HideView(AdFormat::Banner, kUnit);
    AdSdk::ShowView(AdFormat::Banner, kUnit);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"loaded", "revenue", "revenue"}));
    EXPECT_DOUBLE_EQ(recorder.infos.back().revenue, 0.0004);
}

}  // namespace
}  // namespace kage
