/*
 * Starts a small boot scene and follows it from the first profile write to the menu. Boot() builds
 * the scene and wakes the Splash controller, which seeds or keeps the profile at once, tests the
 * connection half a second later, and then either loads the menu or waits on the no-internet
 * popup. The profile tests check the store straight after Boot() without running a frame. The
 * connection tests move the clock and change the network between steps, reading progress from the
 * panel's text, the log and the count of ad initializations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/boot/NoInternetPopup.h"
#include "game/boot/Splash.h"
#include "tests/game/boot/BootFixture.h"
#include "tests/harness/ScopedListener.h"

namespace kage {
namespace {

using platform::NetworkReachability;
using testing::kFrame;
using testing::kMenus;
using testing::LoadingPanel;

// The boot scene in small: a hidden popup with its Retry button, the loading strip (shown, as
// on the splash), the ad manager and the boot controller, set up before it wakes.
class SplashTest : public testing::BootTest {
  protected:
    LoadingPanel panel;
    Ref<GameObject> popup;
    Ref<Button> retry;
    Ref<Splash> splash;

    // Any stored values or network state a test needs must be set before this call, because the
    // controller starts work when its object is activated on the way out.
    void Boot(const std::function<void(Splash&)>& configure = {}) {
        GameObject& popupObject = GameObject::Create("noInternetAvailablePopup");
        popupObject.SetActive(false);
        auto& button = popupObject.CreateChild("retryButton").AddComponent<Button>();
        auto& component = popupObject.AddComponent<NoInternetPopup>();
        component.retryButton = button;
        panel = LoadingPanel::Make(true);
        MakeAdsManager();

        GameObject& object = GameObject::Create("Splash");
        // Held back while the fields are bound. The configure callback runs last before
        // activation, so it can override what is set here.
        object.SetActive(false);
        auto& boot = object.AddComponent<Splash>();
        boot.menuLevelName = std::string(kMenus);
        boot.noInternetPopup = component;
        boot.noInternetAvailablePopup = popupObject;
        panel.Bind(boot.loading);
        if (configure) configure(boot);
        object.SetActive(true);
        popup = popupObject;
        retry = button;
        splash = boot;
    }
    // The popup belongs to the boot scene, so its Ref can be empty once the menu has taken over;
    // that counts as not shown.
    [[nodiscard]] bool PopupShown() const { return popup && popup->activeSelf(); }
};

// ---- the profile ----

struct Seeded {
    const char* key;
    int value;
};

// Every integer a fresh profile is given.
constexpr Seeded kFirstRunInts[] = {
    {"FirstRunNinja", 3},
    {"IsGDPRSet", 0},
    {"Sound", 3},
    {"AmbientColor", 3},
    {"Quality", 0},
    {"Language", 4},
    {"TotalEnemyKilled", 0},
    {"IsPlayerNameSet", 3},
    {"LevelsOfStory_One", 1},
    {"LevelsOfStory_Two", 1},
    {"Mode", 1},
    {"LevelUp", 0},
    {"Experience", 0},
    {"GrenadeCount", 3},
    {"HealthKitCount", 3},
    {"UnlockAxe0", 3},
    {"UnlockClub0", 3},
    {"UnlockMace0", 3},
    {"UnlockSword0", 3},
    {"UnlockHammer0", 3},
    {"UnlockBow0", 3},
    {"CurrentlySelectedAxe", 0},
    {"CurrentlySelectedClub", 0},
    {"CurrentlySelectedMace", 0},
    {"CurrentlySelectedSword", 0},
    {"CurrentlySelectedHammer", 0},
    {"CurrentlySelectedBow", 0},
    {"UnlockCharacter0", 3},
    {"CurrentlySelectedCharacter", 0},
    {"UnlockHorse0", 3},
    {"CurrentlySelectedHorse", 0},
    {"FAR", 250},
    {"EnergyPurchased", 3},
    {"Energy", 10},
    {"AutoFireMode", 0},
    {"Cash", 100},
    {"Next", 0},
};

TEST_F(SplashTest, AFirstStartErasesLeftoversAndWritesEveryFirstRunValue) {
    // Leftovers of two kinds: Cash is a key that seeding writes again, so 500 has to become 100,
    // while RateGame is not seeded and has to vanish.
    PlayerPrefs::SetInt("Cash", 500);
    PlayerPrefs::SetInt("RateGame", 3);
    // Quality, sleep timeout and time scale are first moved away from the values expected below,
    // so the checks cannot pass on what was there before.
    QualitySettings::SetQualityLevel(2);
    Screen::sleepTimeout = static_cast<int>(SleepTimeout::SystemSetting);
    Time::timeScale = 0;

    Boot();

    for (const Seeded& s : kFirstRunInts) {
        // Many rows expect 0, and a missing key read with a default of 0 would look the same, so
        // the key's presence is checked as well.
        EXPECT_TRUE(PlayerPrefs::HasKey(s.key)) << s.key;
        EXPECT_EQ(PlayerPrefs::GetInt(s.key), s.value) << s.key;
    }
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ninja");
    EXPECT_FALSE(PlayerPrefs::HasKey("RateGame")) << "the store is erased before seeding";
    EXPECT_FALSE(PlayerPrefs::HasKey("GDPRValue"));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(QualitySettings::lastChangeWasExpensive());
    EXPECT_EQ(Screen::sleepTimeout, static_cast<int>(SleepTimeout::NeverSleep));
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// One start of a profile that has run before, with what should be left of it afterwards.
struct LaterStart {
    const char* name;
    bool deleteAllWhenStart;
    int cash;       // after the start
    bool rateGame;  // the unrelated key survives
    bool energy;    // the first-run values were written
    friend void PrintTo(const LaterStart& start, std::ostream* os) { *os << start.name; }
};

class SplashLaterStart : public SplashTest, public ::testing::WithParamInterface<LaterStart> {};

TEST_P(SplashLaterStart, SeedsOnlyAfterAnEraseAndAlwaysSendsTheMenuHome) {
    PlayerPrefs::SetInt("FirstRunNinja", 3);
    PlayerPrefs::SetInt("Cash", 900);
    PlayerPrefs::SetInt("RateGame", 3);
    // Both cases begin with Next at 2 and must end at 0, whether or not the store is erased.
    PlayerPrefs::SetInt("Next", 2);

    Boot([](Splash& s) {
        s.deleteAllWhenStart = GetParam().deleteAllWhenStart;
        // The starting score becomes the cash only when the values are written: 40 after an erase,
        // while the returning profile keeps its 900.
        s.startingScore = 40;
    });

    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), GetParam().cash);
    EXPECT_EQ(PlayerPrefs::HasKey("RateGame"), GetParam().rateGame);
    // Energy is not stored beforehand, so its presence tells whether the first-run values were
    // written.
    EXPECT_EQ(PlayerPrefs::HasKey("Energy"), GetParam().energy);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstRunNinja"), 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("Next"));
    EXPECT_EQ(PlayerPrefs::GetInt("Next"), 0);
}

INSTANTIATE_TEST_SUITE_P(Starts, SplashLaterStart,
                         ::testing::Values(LaterStart{"Returning", false, 900, true, false},
                                           LaterStart{"DeleteAllWhenStart", true, 40, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- connection and loading ----

TEST_F(SplashTest, OnlineItTestsAfterHalfASecondThenLoadsTheMenuThroughTheBootLines) {
    std::vector<bool> statusEvents;
    // Tied to this scope, because the list it writes to is local to the test.
    testing::ScopedListener listener(AdsManager::OnInternetStatusChanged,
                                     [&](bool online) { statusEvents.push_back(online); });
    Boot();
    Frames(1);
    EXPECT_EQ(panel.message->text, "Establishing Connection");
    // One frame and 0.4 s make about 0.42 s, just short of the test at half a second.
    Seconds(0.4f);
    EXPECT_FALSE(Debug::Contains("Splash: Internet connection established"))
        << "no test before 0.5 s";
    EXPECT_EQ(panel.message->text, "Establishing Connection");

    auto shown =
        panel.Watch([] { return Debug::Contains("Splash: Internet connection established"); }, 1);
    // This is absolute game time, so it relies on the boot starting with the clock at zero. The
    // test is expected about a frame after 0.5 s, near 0.517 s.
    EXPECT_NEAR(Time::time, 0.5 + kFrame, 1.5 * kFrame);
    Frames(3);
    EXPECT_EQ(adInitializations, 1);
    EXPECT_EQ(panel.message->text, "Initializing...");

    // A loss seen by the monitor while loading does not stop the boot.
    Seconds(5);
    ASSERT_EQ(statusEvents, std::vector<bool>{true});
    // More than five seconds in, the menu is still loading. The monitor reports the loss, but no
    // popup appears and the lines run on to the end.
    network->Set(NetworkReachability::NotReachable);
    shown = panel.Watch([] { return InMenus(); }, 20);
    EXPECT_TRUE(InMenus());
    EXPECT_EQ(statusEvents, (std::vector<bool>{true, false}));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Welcome!");
    // Half a second of waiting and ten seconds of bar put Welcome near 10.5 s; the four frames
    // allow for the steps between the two.
    EXPECT_NEAR(shown.back().at, 0.5 + 10, 4 * kFrame);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(adInitializations, 1);
}

TEST_F(SplashTest, OfflineItWaitsOnThePopupUntilARetryFindsAConnection) {
    network->Set(NetworkReachability::NotReachable);
    Boot();
    // The two waits stand on either side of half a second: at 0.45 s there is no popup yet, and at
    // 0.55 s it is up.
    Seconds(0.45f);
    EXPECT_FALSE(PopupShown());
    Seconds(0.1f);
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(Debug::Contains("Splash: Internet connection lost"));

    ASSERT_TRUE(retry->Press());
    // Thirty seconds would be enough for the whole loading sequence, so a popup still up means
    // that the failed retry started nothing.
    Seconds(30);
    EXPECT_TRUE(PopupShown()) << "a retry without a connection keeps the popup";
    EXPECT_TRUE(Debug::Contains("RetryCallBack: Internet connection lost"));
    EXPECT_TRUE(splash->errorOnInternet);

    network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    Seconds(10);
    EXPECT_TRUE(PopupShown()) << "the connection coming back is not enough: only Retry goes on";
    EXPECT_EQ(panel.message->text, "Establishing Connection");
    // The ad SDK is still untouched, even with the network back for ten seconds. It is initialized
    // once, after the retry that succeeds.
    EXPECT_EQ(adInitializations, 0);

    ASSERT_TRUE(retry->Press());
    // Checked without running a frame: the popup closes within the press itself.
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Debug::Contains("RetryCallBack: Internet connection established"));
    const auto shown = panel.Watch([] { return InMenus(); }, 20);
    EXPECT_TRUE(InMenus());
    // The panel still read Establishing Connection when the watch began, so the first boot line
    // counts as a change and the whole list is expected.
    EXPECT_EQ(Texts(shown), LinesThenWelcome(LoadingScreen::kBootMessages));
    EXPECT_EQ(adInitializations, 1);
}

}  // namespace
}  // namespace kage
