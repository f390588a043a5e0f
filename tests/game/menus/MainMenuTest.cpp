/*
 * Tests the main menu from the first start, where buttons are held until a daily prize is claimed,
 * to the reward button, hero preview, settings, store links and shortcuts. SetUp freezes the
 * clock, registers a camera template and sets the furnish callback, but leaves loading to the
 * tests. Each test therefore changes save flags or preferences first and then calls LoadMenus,
 * which builds the scene from that state. A second LoadMenus stands for a later visit with the
 * same saved progress.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Templates.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/armory/GearSelection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Settings.h"
#include "packages/daily_reward/DailyRewards.h"
#include "packages/daily_reward/WallClock.h"
#include "tests/game/menus/CanvasHandlerFixture.h"

namespace kage {
namespace {

using M = MenuNames;
using S = SubMenuNames;

constexpr const char* kCamera = "TestPreviewCamera";
constexpr const char* kHost = "https://store.test";

// The main menu on the controller's first menu: its buttons, pointers and hero models, the
// calendar (one claimable day of 500 Coins) in the daily reward popup, a button on the top bar
// and one in a hidden popup.
class MainMenuTest : public testing::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Hour 12 of day 20000 since the clock's epoch. With time standing still, a claimed day
        // stays claimed across reloads until a test advances the clock itself.
        WallClock::Freeze(
            std::chrono::system_clock::time_point{std::chrono::hours{24 * 20000 + 12}});
        Templates::Register(kCamera, [](GameObject& root) { root.AddComponent<DragMouseOrbit>(); });
        furnish = [](Scene&, CanvasHandler& canvas) { Furnish(canvas); };
    }
    void TearDown() override {
        // The frozen time is global state and would otherwise carry over into the tests that run
        // next.
        WallClock::Reset();
        MenuTest::TearDown();
    }

    [[nodiscard]] static MainMenu& Main() { return *Menu(M::MAIN_MENU).GetComponent<MainMenu>(); }
    [[nodiscard]] static DailyRewards& Calendar() { return *Canvas().dailyReward; }
    // Searches inactive objects too, which is how the button in the hidden popup is found. The
    // first match wins, so button names must be unique in the scene. A missing name throws, which
    // fails the test with that name instead of following a null pointer.
    [[nodiscard]] static Button& ButtonNamed(const std::string& name) {
        for (Button* b : FindObjectsOfType<Button>(true)) {
            if (b->gameObject().name == name) return *b;
        }
        throw std::runtime_error("no button " + name);
    }
    [[nodiscard]] static bool Interactable(const std::string& name) {
        return ButtonNamed(name).interactable;
    }
    [[nodiscard]] static std::vector<DragMouseOrbit*> Cameras() {
        return FindObjectsOfType<DragMouseOrbit>(true);
    }

    static Button& AddButton(GameObject& parent, std::string name) {
        return parent.CreateChild(std::move(name)).AddComponent<Button>();
    }
    static GameObject& Hidden(GameObject& parent, std::string name) {
        GameObject& object = parent.CreateChild(std::move(name));
        object.SetActive(false);
        return object;
    }

    // Runs while the menus are being loaded and wires everything the menu refers to. Tests that
    // need more parts set their own callback and call this one first.
    static void Furnish(CanvasHandler& canvas) {
        GameObject& screen = *canvas.mainMenuScreen;
        auto& menu = screen.AddComponent<MainMenu>();
        menu.canvasHandler = canvas;
        menu.topBar = canvas.topBar;
        menu.storeHost = kHost;
        menu.playButton = AddButton(screen, "OnClick_Play");
        Button& daily = AddButton(screen, "OnClick_OpenDailyReward");
        // Two similar names for one object: dailyRwdButton is its Button, which can be held or
        // released, while dailyRewardButton is its Image, whose sprite the tests read.
        menu.dailyRwdButton = daily;
        menu.dailyRewardButton = &daily.gameObject().AddComponent<Image>();
        // Entry 0 is drawn while a prize can be claimed, entry 1 once it has been taken.
        menu.dailyRewardSprite = {"gift", "gift_claimed"};
        AddButton(screen, "OnClick_OpenSettings");
        menu.exitButton = AddButton(screen, "exitButton").gameObject();
        // Starts hidden, yet the first start expects it among the held buttons. As hidden buttons
        // are not collected, the menu has to show it before it collects.
        menu.exitButton->SetActive(false);
        menu.characterSelectionIndicator = screen.CreateChild("characterSelectionIndicator");
        menu.dailyRewardAnimation = screen.CreateChild("dailyRewardAnimation");
        menu.dailyRewardAnimObj = Hidden(screen, "dailyRewardAnimObj");
        menu.playButtonAnimation = Hidden(screen, "playButtonAnimation");
        for (int i = 0; i < 2; ++i)
            menu.character.emplace_back(Hidden(screen, "character_" + std::to_string(i)));
        menu.characterCameraViewPos = screen.CreateChild("characterCameraViewPos");
        menu.characterCamera = kCamera;

        // Lies outside the main menu screen, to show that the hold on the first start reaches
        // beyond the menu's own children.
        AddButton(canvas.topBar->gameObject(), "topBarButton");
        GameObject& popup = *canvas.subMenusList[static_cast<size_t>(S::DAILY_REWARD)];
        AddButton(popup, "claimButton");
        auto& calendar = popup.AddComponent<DailyRewards>();
        calendar.rewards = {{"Coins", 500, "coin"}};
        // Controller and menu must share one calendar: the tests claim through the controller's
        // reference and expect the menu to react.
        canvas.dailyReward = calendar;
        menu.dailyReward = calendar;

        GameObject& settings = *canvas.subMenusList[static_cast<size_t>(S::SETTING_POPUP)];
        settings.AddComponent<Settings>();
        canvas.settingsPanel = settings;
    }
};

// ---- the first start ----

TEST_F(MainMenuTest, TheFirstStartHoldsEveryShownButtonButTheDailyReward) {
    LoadMenus();
    for (const char* held :
         {"OnClick_Play", "OnClick_OpenSettings", "exitButton", "topBarButton"}) {
        EXPECT_FALSE(Interactable(held)) << held;
    }
    EXPECT_TRUE(Interactable("OnClick_OpenDailyReward"));
    EXPECT_TRUE(Interactable("claimButton")) << "a hidden popup's button is not collected";
    EXPECT_TRUE(Shown(Main().dailyRewardAnimObj));
    EXPECT_FALSE(Shown(Main().playButtonAnimation));
}

TEST_F(MainMenuTest, TheFirstClaimReleasesOnlyPlayAndIsSaved) {
    LoadMenus();
    // The popup is opened as a player would do it, through the one button that is still free,
    // before the prize is claimed.
    Canvas().OnClick_OpenDailyReward();
    Calendar().ClaimPrize();

    EXPECT_TRUE(Debug::Contains("First Time Prize Claimed"));
    EXPECT_TRUE(Interactable("OnClick_Play"));
    EXPECT_TRUE(Shown(Main().playButtonAnimation));
    // The roles swap: before the claim only the daily reward button could be pressed, now it is
    // held and play is free. The other buttons stay held until the scene is loaded again.
    EXPECT_FALSE(Interactable("OnClick_OpenDailyReward"));
    EXPECT_FALSE(Shown(Main().dailyRewardAnimObj));
    for (const char* held : {"OnClick_OpenSettings", "exitButton", "topBarButton"}) {
        EXPECT_FALSE(Interactable(held)) << held;
    }
    // Read back from the stored file, since the reload below depends on the flag having been
    // written and not just set in memory.
    EXPECT_TRUE(OnDisk().claimedFirstDailyReward);

    // The next visit of the menu scene holds nothing.
    LoadMenus();
    for (const char* name : {"OnClick_Play", "OnClick_OpenSettings", "exitButton", "topBarButton",
                             "OnClick_OpenDailyReward"}) {
        EXPECT_TRUE(Interactable(name)) << name;
    }
}

TEST_F(MainMenuTest, ALaterClaimLeavesTheMainMenuAlone) {
    // Set before loading, because the menu decides on loading whether this is a first start.
    SaveFlags().claimedFirstDailyReward = true;
    LoadMenus();
    Calendar().ClaimPrize();
    EXPECT_FALSE(Debug::Contains("First Time Prize Claimed"));
    EXPECT_TRUE(Interactable("OnClick_OpenDailyReward"));
    EXPECT_FALSE(Shown(Main().playButtonAnimation));
}

TEST_F(MainMenuTest, LeavingTheMenuStopsListeningToClaims) {
    LoadMenus();
    // Switching menus leaves the main menu's object in place but hidden, so the claim that follows
    // would still reach it if it kept listening. The flag staying false shows that it does not.
    Canvas().ShowMenu(M::MODE_SELECTION);
    Calendar().ClaimPrize();
    EXPECT_FALSE(SaveFlags().claimedFirstDailyReward);
    EXPECT_FALSE(Debug::Contains("First Time Prize Claimed"));
}

// ---- the daily reward button ----

TEST_F(MainMenuTest, TheDailyRewardButtonIsLitOnlyWhileAPrizeCanBeClaimed) {
    SaveFlags().claimedFirstDailyReward = true;
    LoadMenus();
    EXPECT_EQ(Main().dailyRewardButton->sprite, "gift");
    EXPECT_TRUE(Shown(Main().dailyRewardAnimation));

    Calendar().ClaimPrize();
    // The sprite is checked after a reload because this test is about how the menu draws itself
    // when it opens. The clock has not moved, so the only prize of the day is gone.
    LoadMenus();
    EXPECT_EQ(Main().dailyRewardButton->sprite, "gift_claimed");
    EXPECT_FALSE(Shown(Main().dailyRewardAnimation));
}

TEST_F(MainMenuTest, TheButtonLightsUpAtLocalMidnightWhileTheMenuStaysOpen) {
    SaveFlags().claimedFirstDailyReward = true;
    LoadMenus();
    Calendar().ClaimPrize();
    LoadMenus();
    using std::chrono::seconds;
    const auto now = WallClock::Now();
    // Stops one second short of midnight. If local time is UTC, noon to midnight is 43200 seconds,
    // so the clock moves by 43199; the two seconds added later end one second past midnight.
    // Checking both sides shows that the change comes with the new day and not merely with a
    // passing frame.
    WallClock::Advance(std::chrono::duration_cast<seconds>(WallClock::NextMidnight(now) - now) -
                       seconds{1});
    Frames(1);
    EXPECT_EQ(Main().dailyRewardButton->sprite, "gift_claimed");
    EXPECT_FALSE(Shown(Main().dailyRewardAnimation));

    WallClock::Advance(seconds{2});
    Frames(1);
    EXPECT_EQ(Main().dailyRewardButton->sprite, "gift");
    EXPECT_TRUE(Shown(Main().dailyRewardAnimation));
}

TEST_F(MainMenuTest, AClaimedPrizePutsTheButtonUprightAndDark) {
    SaveFlags().claimedFirstDailyReward = true;
    LoadMenus();
    Transform& button = Main().dailyRewardButton->gameObject().transform();
    // A tilt of 15 degrees stands for an animation caught in mid-swing. Stopping the animation
    // alone would leave the button crooked, so the menu must also reset the rotation.
    button.localRotation = Quaternion::Euler(0, 0, 15);
    // Called directly, without a claim on the calendar, so the dark sprite comes from this handler
    // and not from asking whether a prize is left.
    Main().DailyPrizeClaimed();
    EXPECT_EQ(button.localRotation, Quaternion::identity());
    EXPECT_EQ(Main().dailyRewardButton->sprite, "gift_claimed");
    EXPECT_FALSE(Shown(Main().dailyRewardAnimation));
}

// ---- what the menu shows ----

TEST_F(MainMenuTest, TheEquippedHeroAppearsAFrameLaterAndGoesWithTheMenu) {
    SaveFlags().claimedFirstDailyReward = true;
    PlayerPrefsManager::SetCurrentlySelectedCharacter(1);
    LoadMenus();
    // Right after loading the hero is still hidden; it takes one frame to appear. Checking before
    // and after that frame pins the delay.
    EXPECT_FALSE(Shown(Main().character[1]));
    Frames(1);
    EXPECT_TRUE(Shown(Main().character[1]));
    EXPECT_FALSE(Shown(Main().character[0]));
    ASSERT_EQ(Cameras().size(), 1u);
    EXPECT_EQ(Cameras().front()->targetToLook.get(), &Main().characterCameraViewPos->transform());

    Canvas().ShowMenu(M::GEAR_SELECTION);
    Frames(1);
    // Reads the model's own flag. The hero is a child of the screen that was just hidden, so it
    // would be invisible in any case, and only activeSelf shows that the menu switched it off.
    EXPECT_FALSE(Main().character[1]->activeSelf());
    EXPECT_TRUE(Cameras().empty());

    Canvas().OnClick_HandleBackMenu();
    // The camera of the first visit was already gone, so a count of one means that coming back
    // made exactly one new camera.
    Frames(2);
    EXPECT_EQ(Cameras().size(), 1u) << "one camera per visit";
}

TEST_F(MainMenuTest, TheExitButtonShowsAndTheCharacterHintFollowsTheFirstVisit) {
    struct Case {
        bool visited;
        bool hint;
    };
    // The scene is loaded anew for each case, so the flag is in place when the menu opens. The
    // hint is the opposite of the flag, while the exit button shows in both cases.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SaveFlags().clickedCharacterSelection = c.visited;
        LoadMenus();
        EXPECT_EQ(Shown(Main().characterSelectionIndicator), c.hint) << c.visited;
        EXPECT_TRUE(Shown(Main().exitButton));
    }
}

TEST_F(MainMenuTest, AProfileWithoutANameGetsTheNamePopupDirectly) {
    GameObject* name = nullptr;
    // Extends the usual setup with a name panel. The callback captures the local pointer by
    // reference, which works because LoadMenus runs it while this test is still active.
    furnish = [&](Scene&, CanvasHandler& canvas) {
        MainMenuTest::Furnish(canvas);
        canvas.namePanel = canvas.subMenusList[static_cast<size_t>(S::NAME_PANEL)];
        name = canvas.namePanel.get();
    };
    PlayerPrefsManager::SetIsPlayerNameSet(0);
    LoadMenus();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->activeSelf());
    // The panel is one of the controller's popup objects, but the menu activates it without
    // ShowSubMenu, so the controller does not count it as an open popup.
    EXPECT_FALSE(Canvas().isSubMenuVisible) << "not one of the controller's popups";
}

TEST_F(MainMenuTest, OpeningTheMenuAppliesTheStoredSettings) {
    PlayerPrefsManager::SetQuality(3);
    PlayerPrefsManager::SetSound(0);
    LoadMenus();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(AudioListener::volume, 0);
}

TEST_F(MainMenuTest, StoreLinksOpenTheirPagesWithAClickEach) {
    LoadMenus();
    // Set after loading, so the link has to be put together at the moment of the press. The space
    // in the name checks the escaping: it must arrive as %20.
    Main().developerId = "Kage Games";
    struct Link {
        std::function<void()> press;
        std::string url;
    };
    // The first three addresses are built on storeHost, while OpenURL passes its argument on
    // unchanged.
    const Link links[] = {
        {[] { Main().RateUs(); },
         std::string(kHost) + "/store/apps/details?id=" + Application::identifier},
        {[] { Main().Promotion("com.other.game"); },
         std::string(kHost) + "/store/apps/details?id=com.other.game"},
        {[] { Main().MoreGames(); }, std::string(kHost) + "/store/apps/dev?id=Kage%20Games"},
        {[] { Main().OpenURL("https://kage.example/news"); }, "https://kage.example/news"},
    };
    for (const Link& link : links) {
        // Taken anew for each link, so the check is one click per press and not a running total.
        const int clicks = Clicks();
        link.press();
        // Stops the test here if nothing was opened, since calling back() on an empty list is
        // undefined.
        ASSERT_FALSE(Application::OpenedUrls().empty());
        EXPECT_EQ(Application::OpenedUrls().back(), link.url);
        EXPECT_EQ(Clicks(), clicks + 1) << link.url;
    }
}

TEST_F(MainMenuTest, TheWeaponShortcutSelectsThatWeaponInTheArmory) {
    furnish = [](Scene&, CanvasHandler& canvas) {
        MainMenuTest::Furnish(canvas);
        auto& gears = canvas.gearSelection->AddComponent<GearSelection>();
        gears.canvasHandler = canvas;
        // Four axes, so index 3 is the last valid one and lies well away from the axe shown at the
        // start.
        for (int i = 0; i < 4; ++i)
            gears.axeGear.emplace_back(Hidden(*canvas.gearSelection, "axe_" + std::to_string(i)));
    };
    LoadMenus();
    // The armory has to be open before the shortcut is used, so that its first axe is showing and
    // the change to another one can be seen.
    Canvas().OnClick_OpenGearSelection();
    const GearSelection& gears = *Canvas().gearSelection->GetComponent<GearSelection>();
    ASSERT_TRUE(Shown(gears.axeGear[0])) << "the armory opens on the first axe";
    Main().OnClick_OpenSpecificIndexOfWeapon(3);
    EXPECT_TRUE(Shown(gears.axeGear[3]));
    EXPECT_FALSE(Shown(gears.axeGear[0]));
}

TEST_F(MainMenuTest, ToggleObjectFlipsItsTargetAndExitQuits) {
    LoadMenus();
    // Called twice on the same popup: the result depends on the current state, so the first call
    // shows it and the second hides it.
    Main().ToggleObject(Canvas().exitPopup);
    EXPECT_TRUE(Shown(Canvas().exitPopup));
    Main().ToggleObject(Canvas().exitPopup);
    EXPECT_FALSE(Shown(Canvas().exitPopup));
    Main().Exit();
    // Exit leaves a request that can be read back, and the test process keeps running.
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace kage
