/*
 * Drives the menu controller through real scene loads and checks which menus and popups are shown,
 * what the visit stack holds and how many clicks sound. A test puts stored values, save flags or
 * `furnish` in place first and then calls LoadMenus(), since the opening menu and pending popups
 * are decided during that load. After that it presses the controller's handlers and looks at the
 * result. Canvas() reads CanvasHandler::instance on each call, so it follows the newest load,
 * while a reference kept across a load would point at the old scene. Click checks compare with a
 * count taken just before the step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/menus/InfoDialoge.h"
#include "game/profile/DataConstants.h"
#include "packages/ads/AdSdk.h"
#include "tests/game/menus/CanvasHandlerFixture.h"

namespace kage {
namespace {

using CanvasHandlerTest = testing::MenuTest;
using M = MenuNames;
using S = SubMenuNames;

// The main menu as a plain index, because ShownMenus() returns positions in menusList and not
// MenuNames values.
constexpr int kMain = 0;
// The scene that a first Play asks for. A test that wants the load to succeed has to register it.
constexpr const char* kStoryOne = "StoryOne_Levels";

// Gives a braced list a type. The round brackets of the call also keep its commas from splitting
// the arguments of the EXPECT_EQ macro.
std::vector<M> Stack(std::initializer_list<M> menus) {
    return menus;
}

// ---- where the scene opens ----

TEST_F(CanvasHandlerTest, AFreshStartStacksTheMainMenuTwiceAndTwoBacksAskToExit) {
    // The load stacks the main menu as the base and then the opening destination on top. With
    // nothing pending that is the main menu again, which explains two entries and two activations.
    LoadMenus();
    EXPECT_EQ(Canvas().menusStack, Stack({M::MAIN_MENU, M::MAIN_MENU}));
    EXPECT_EQ(ShownMenus(), std::vector<int>{kMain});
    EXPECT_EQ(TimesShown(M::MAIN_MENU), 2);

    // Pops one of the two equal entries. The screen looks the same afterwards, so the activation
    // count going from 2 to 3 is the proof that something happened.
    Canvas().OnClick_HandleBackMenu();
    EXPECT_EQ(Canvas().menusStack, Stack({M::MAIN_MENU}));
    EXPECT_EQ(ShownMenus(), std::vector<int>{kMain});
    EXPECT_EQ(TimesShown(M::MAIN_MENU), 3) << "the first back hides and re-shows the main menu";
    EXPECT_FALSE(Shown(Canvas().exitPopup));

    // With a single entry left, back asks to exit and keeps the entry, so the main menu stays
    // shown under the popup.
    Canvas().OnClick_HandleBackMenu();
    EXPECT_TRUE(Shown(Canvas().exitPopup));
    EXPECT_EQ(Canvas().menusStack, Stack({M::MAIN_MENU}));
    EXPECT_EQ(ShownMenus(), std::vector<int>{kMain});
}

// A stored destination number and the menu that the next load should open for it.
struct StartCase {
    int next;
    M opens;
};

TEST_F(CanvasHandlerTest, ThePendingDestinationChoosesTheFirstMenuAndIsCleared) {
    // 2, 3 and 4 lead to a menu of their own. 1, 5 and -1 stand for values without one and fall
    // back to the main menu, which gives the stack {MAIN_MENU, MAIN_MENU}.
    const StartCase cases[] = {{2, M::GEAR_SELECTION}, {3, M::LEVEL_SELECTION},
                               {4, M::MODE_SELECTION}, {1, M::MAIN_MENU},
                               {5, M::MAIN_MENU},      {-1, M::MAIN_MENU}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE("Next " + std::to_string(c.next));
        PlayerPrefsManager::SetNext(c.next);
        // Loading inside the loop gives each case a new controller, so the stack and exit popup of
        // the case before cannot leak in.
        LoadMenus();
        // The destination is used up by the load. If it stayed, a later return to the menus would
        // open the same menu again.
        EXPECT_EQ(PlayerPrefsManager::GetNext(), 0);
        EXPECT_EQ(Canvas().menusStack, Stack({M::MAIN_MENU, c.opens}));
        EXPECT_EQ(ShownMenus(), std::vector<int>{static_cast<int>(c.opens)});
        EXPECT_EQ(Canvas().currentMenuName, c.opens);

        // Back leads to the main menu, then to the exit confirmation.
        Canvas().OnClick_HandleBackMenu();
        EXPECT_EQ(ShownMenus(), std::vector<int>{kMain});
        EXPECT_FALSE(Shown(Canvas().exitPopup));
        Canvas().OnClick_HandleBackMenu();
        EXPECT_TRUE(Shown(Canvas().exitPopup));
    }
}

// ---- the visit stack ----

TEST_F(CanvasHandlerTest, BackWalksTheWayTakenOneMenuAtATimeWithOneClickEach) {
    // Without this flag the first Play would start a mission instead of opening the weapon
    // selection, and the walk below would have nothing to walk back.
    SaveFlags().usedMainMenuBefore = true;
    LoadMenus();
    Canvas().OnClick_Play();
    Canvas().OnClick_OpenModeSelection();
    Canvas().OnClick_SelectMode();
    ASSERT_EQ(Canvas().menusStack, Stack({M::MAIN_MENU, M::MAIN_MENU, M::GEAR_SELECTION,
                                          M::MODE_SELECTION, M::LEVEL_SELECTION}));

    // The menus left on top after each of four backs: five entries shrink to one, by way of mode
    // selection (2), gear selection (1) and the two main menu entries. The fifth back, after the
    // loop, is the one that asks to exit.
    const std::vector<int> expected[] = {{2}, {1}, {kMain}, {kMain}};
    for (const auto& shown : expected) {
        const int clicks = Clicks();
        Canvas().OnClick_HandleBackMenu();
        EXPECT_EQ(ShownMenus(), shown);
        EXPECT_EQ(static_cast<int>(Canvas().currentMenuName), shown.front());
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_FALSE(Shown(Canvas().exitPopup));
    }
    Canvas().OnClick_HandleBackMenu();
    EXPECT_TRUE(Shown(Canvas().exitPopup));
}

TEST_F(CanvasHandlerTest, AMenuShownAtTwoDepthsIsLeftOncePerBack) {
    LoadMenus();
    // Builds the stack main, main, 1, 3, 1, with the gear selection at two depths.
    Canvas().ShowMenu(M::GEAR_SELECTION);
    Canvas().ShowMenu(M::LEVEL_SELECTION);
    Canvas().ShowMenu(M::GEAR_SELECTION);

    // A back must remove the top entry alone. If it dropped both gear selection entries, the
    // second back would land on the main menu instead of menu 1.
    const std::vector<int> expected[] = {{3}, {1}, {kMain}};
    for (const auto& shown : expected) {
        Canvas().OnClick_HandleBackMenu();
        EXPECT_EQ(ShownMenus(), shown);
    }
}

// ---- popups ----

TEST_F(CanvasHandlerTest, BackClosesAnOpenPopupFirstWithTwoClicks) {
    LoadMenus();
    Canvas().ShowMenu(M::MODE_SELECTION);
    Canvas().OnClick_OpenSettings();
    ASSERT_EQ(ShownPopups(), std::vector<int>{static_cast<int>(S::SETTING_POPUP)});
    // A copy taken with the popup open, to show below that the back was spent on the popup and no
    // menu entry was popped.
    const auto stack = Canvas().menusStack;

    const int clicks = Clicks();
    Canvas().OnClick_HandleBackMenu();
    // Closing a popup by the back button sounds two cues, against one for a plain step back
    // between menus.
    EXPECT_EQ(Clicks(), clicks + 2);
    EXPECT_TRUE(ShownPopups().empty());
    EXPECT_FALSE(Canvas().isSubMenuVisible);
    EXPECT_EQ(ShownMenus(), std::vector<int>{static_cast<int>(M::MODE_SELECTION)});
    EXPECT_EQ(Canvas().menusStack, stack);

    // With the popup gone, the same button works on the stack again and leaves the mode selection.
    Canvas().OnClick_HandleBackMenu();
    EXPECT_EQ(ShownMenus(), std::vector<int>{kMain});
}

TEST_F(CanvasHandlerTest, APopupReplacesTheOneShownAndClosingLeavesNone) {
    LoadMenus();
    Canvas().OnClick_OpenDailyReward();
    // Opened without closing the first popup, so the controller itself has to hide it.
    Canvas().OnClick_OpenNamePopup();
    EXPECT_EQ(ShownPopups(), std::vector<int>{static_cast<int>(S::NAME_PANEL)});
    EXPECT_EQ(Canvas().currentSubMenu, S::NAME_PANEL);

    // Closing does not bring the daily reward popup back: popups replace one another and are not
    // stacked as menus are.
    Canvas().OnClick_CloseSubMenu();
    EXPECT_TRUE(ShownPopups().empty());
    EXPECT_FALSE(Canvas().isSubMenuVisible);
    EXPECT_EQ(Canvas().menusStack, Stack({M::MAIN_MENU, M::MAIN_MENU}))
        << "popups never touch the stack";
}

TEST_F(CanvasHandlerTest, EachOpenerShowsItsPopup) {
    // Pairs a handler with its popup as a member pointer, so that one loop can press them in turn.
    struct Opener {
        void (CanvasHandler::*handler)();
        S popup;
    };
    const Opener openers[] = {
        {&CanvasHandler::OnClick_OpenSettings, S::SETTING_POPUP},
        {&CanvasHandler::OnClick_OpenPrivacyPolicy, S::PRIVACY_POLICY},
        {&CanvasHandler::OnClick_OpenNamePopup, S::NAME_PANEL},
        {&CanvasHandler::OnClick_OpenStorePopup, S::STORE},
        {&CanvasHandler::OnClick_OpenLanguagePopup, S::LANGUAGE_POPUP},
        {&CanvasHandler::OnClick_OpenGrenadePopup, S::GRENADE_STORE},
        {&CanvasHandler::OnClick_OpenHealthKitPopup, S::HEALTH_KIT_STORE},
        {&CanvasHandler::OnClick_OpenDailyReward, S::DAILY_REWARD},
    };
    LoadMenus();
    // Popups are left open between rounds. Each handler after the first must therefore also hide
    // the one before it, or ShownPopups() would list two.
    for (const Opener& o : openers) {
        const int clicks = Clicks();
        (Canvas().*o.handler)();
        EXPECT_EQ(ShownPopups(), std::vector<int>{static_cast<int>(o.popup)});
        EXPECT_EQ(Clicks(), clicks + 1);
    }
}

TEST_F(CanvasHandlerTest, ThePendingLevelUpPopupShowsOnceAboveTheStartMenu) {
    // Both requests are pending for the same load: the destination picks the menu underneath and
    // the popup comes on top of it, without one cancelling the other.
    PlayerPrefsManager::SetShowLevelUpMenu(3);
    PlayerPrefsManager::SetNext(3);
    LoadMenus();
    EXPECT_EQ(ShownPopups(), std::vector<int>{static_cast<int>(S::LEVEL_UP_POPUP)});
    EXPECT_TRUE(Canvas().isSubMenuVisible);
    EXPECT_EQ(ShownMenus(), std::vector<int>{static_cast<int>(M::LEVEL_SELECTION)});
    EXPECT_EQ(PlayerPrefsManager::GetShowLevelUpMenu(), 0);

    // The first load reset both stored values, so this one opens plainly.
    LoadMenus();
    EXPECT_TRUE(ShownPopups().empty());
    EXPECT_FALSE(Canvas().isSubMenuVisible);
}

TEST_F(CanvasHandlerTest, AProfileThatIsNotSavedIsToldOncePerRunInTheInformationPopup) {
    // This flag is static and outlives scenes and tests, so it is reset here to make the result
    // independent of which tests ran before.
    DataConstants::isProfileNotSavedShown = false;
    // Declared outside the lambda, which captures it by reference. Each load runs `furnish` again
    // and points it at the new scene's label.
    Ref<Text> infoText;
    furnish = [&infoText](Scene&, CanvasHandler& canvas) {
        GameObject& popup = *canvas.subMenusList[static_cast<size_t>(S::INFO_POPUP)].get();
        auto& info = popup.AddComponent<InfoDialoge>();
        info.infoText = infoText = popup.CreateChild("infoText").AddComponent<Text>();
        canvas.infoPanel = info;
    };
    LoadMenus();  // a profile that is saved: nothing to tell
    EXPECT_TRUE(ShownPopups().empty());

    const std::string why = "Progress will not be saved this run: the disk is full";
    // From here the store carries a reason why it cannot save, and the next load shows that text
    // word for word.
    PlayerPrefs::UseUnsaved(why);
    LoadMenus();
    EXPECT_EQ(ShownPopups(), std::vector<int>{static_cast<int>(S::INFO_POPUP)});
    ASSERT_TRUE(infoText);
    EXPECT_EQ(infoText->text, why);
    Canvas().OnClick_CloseSubMenu();

    // The profile is still unsaved, but the reason was already told in this run, so the popup
    // stays away.
    LoadMenus();
    EXPECT_TRUE(ShownPopups().empty());
}

// ---- Play and the armory ----

TEST_F(CanvasHandlerTest, TheFirstPlayLoadsTheFirstMissionAndLaterOnesOpenTheWeaponSelection) {
    SceneManager::Register(kStoryOne, [](Scene& s) { GameObject::Create("missionMarker", s); });
    LoadMenus();
    Canvas().OnClick_Play();
    EXPECT_TRUE(Shown(Canvas().loading.loadingScreen));
    // Read back while the loading panel is still up: the flag reaches the disk before the mission
    // scene takes over, so leaving during the load does not lose it.
    EXPECT_TRUE(OnDisk().usedMainMenuBefore);
    EXPECT_EQ(ShownMenus(), std::vector<int>{kMain}) << "no menu on the way";

    // Waits out the imitated loading time and the welcome time, with 0.2 seconds to spare for the
    // scene change itself.
    Seconds(Canvas().loading.initialFakeLoadingDuration + LoadingScreen::kWelcomeSeconds + 0.2f);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), kStoryOne);

    // Back in the menus the saved flag is set, so Play now opens the gear selection behind the
    // loadingMrec overlay and starts no mission.
    LoadMenus();
    Canvas().OnClick_Play();
    EXPECT_EQ(ShownMenus(), std::vector<int>{static_cast<int>(M::GEAR_SELECTION)});
    EXPECT_TRUE(Shown(Canvas().loadingMrec));
    EXPECT_FALSE(Shown(Canvas().loading.loadingScreen));
}

TEST_F(CanvasHandlerTest, AFirstPlayIntoAMissingSceneLeavesTheMenuUsable) {
    LoadMenus();
    Canvas().OnClick_Play();
    // kStoryOne is not registered in this test. Two frames are enough for the load to fail, be
    // logged and take the loading panel down.
    Frames(2);
    EXPECT_TRUE(Debug::Contains(std::string("Scene '") + kStoryOne + "' cannot be loaded"));
    EXPECT_FALSE(Shown(Canvas().loading.loadingScreen));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), testing::kTestMenus);

    Canvas().OnClick_OpenModeSelection();
    EXPECT_EQ(ShownMenus(), std::vector<int>{static_cast<int>(M::MODE_SELECTION)});
}

TEST_F(CanvasHandlerTest, TheCharacterSelectionComesBehindTheLoadingOverlay) {
    LoadMenus();
    Canvas().OnClick_CharacterSelection();
    // Overlay and menu are active at the same time; the menu does not wait for the overlay to go.
    EXPECT_TRUE(Shown(Canvas().loadingMrec));
    EXPECT_EQ(ShownMenus(), std::vector<int>{static_cast<int>(M::CHARACTER_SELECTION)});
}

TEST_F(CanvasHandlerTest, ExitQuitsAtOnceWithoutASound) {
    LoadMenus();
    const int clicks = Clicks();
    Canvas().OnClick_ExitGame();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Clicks(), clicks);
}

// ---- ads and connectivity ----

TEST_F(CanvasHandlerTest, TheAppOpenAdIsOfferedOncePerRunHoweverOftenTheMenuLoads) {
    StartAds();
    int shown = 0;
    // Counts ads that really came up, through the SDK's own callback. The lambda refers to the
    // local counter, so loads must stay within this test.
    AdSdk::Callbacks(AdFormat::AppOpen).onShown.Add([&](const AdInfo&) { ++shown; });

    LoadMenus();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(DataConstants::isAppOpenShown);
    // Closed and loaded again, the next ad is ready, but this run has had its one.
    AdSdk::CloseFullscreenAd();
    Seconds(AdSdk::settings().loadSeconds + 0.1f);
    // Without a ready ad the unchanged count below would prove nothing, as there would have been
    // nothing to show.
    ASSERT_TRUE(AdSdk::IsReady(AdFormat::AppOpen, AdsManager::Instance->appOpenAdUnitId));

    LoadMenus();
    LoadMenus();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(CountLines("Hide Banner..."), 3) << "the banner is hidden at every load";
}

TEST_F(CanvasHandlerTest, ALostConnectionShowsThePopupUntilARetryFindsOne) {
    StartAds();
    // Taken offline after the ads have started and before the load, so the controller finds the
    // loss while its scene opens.
    network->Set(platform::NetworkReachability::NotReachable);
    LoadMenus();
    EXPECT_TRUE(Shown(Canvas().noInternetAvailablePopup));
    EXPECT_TRUE(Canvas().errorOnInternet);

    // The connection coming back by itself is not enough once the popup is up for a loss.
    AdsManager::OnInternetStatusChanged.Invoke(true);
    EXPECT_TRUE(Shown(Canvas().noInternetAvailablePopup));

    Button& retry =
        *Canvas().noInternetAvailablePopup->GetComponent<NoInternetPopup>()->retryButton;
    retry.Press();
    EXPECT_TRUE(Shown(Canvas().noInternetAvailablePopup)) << "still offline";

    network->Set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Counted before the retry, because StartAds() may already have logged such a line. The
    // successful retry must add exactly one.
    const int initializations = CountLines("Ad SDK initialized");
    retry.Press();
    EXPECT_FALSE(Shown(Canvas().noInternetAvailablePopup));
    EXPECT_FALSE(Canvas().errorOnInternet);
    Frames(2);
    EXPECT_EQ(CountLines("Ad SDK initialized"), initializations + 1);

    // Online again, a loss event shows the popup at once.
    AdsManager::OnInternetStatusChanged.Invoke(false);
    EXPECT_TRUE(Shown(Canvas().noInternetAvailablePopup));
    EXPECT_TRUE(Debug::Contains("Internet connection lost"));
}

TEST_F(CanvasHandlerTest, AnUnloadedMenuSceneNoLongerListens) {
    StartAds();
    LoadMenus();
    // Kept as a Ref because Canvas() cannot be used once its scene is gone. A Ref tests false
    // after its object is destroyed, which the assertion below relies on.
    Ref<GameObject> popup = Canvas().noInternetAvailablePopup;
    SceneManager::Register("Elsewhere", [](Scene& s) { GameObject::Create("marker", s); });
    SceneManager::LoadScene("Elsewhere");
    Frames(1);
    ASSERT_FALSE(popup);
    AdsManager::OnInternetStatusChanged.Invoke(false);  // must not reach the destroyed controller
    // Shows that the controller took its listener off when it was destroyed, rather than merely
    // ignoring the event.
    EXPECT_FALSE(AdsManager::OnInternetStatusChanged.HasListeners());
}

}  // namespace
}  // namespace kage
