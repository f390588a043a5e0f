/*
 * Tests the mode selection menu: which modes are unlocked, which button is drawn as chosen, and
 * where Next leads. SetUp attaches the component with its buttons, texts and progress bar, and
 * Open shows the menu and runs one frame so that its first Start has happened. Tests that call
 * ShowMenu without a frame look at what happens on showing alone. Parameterized suites cover the
 * tables of locks, indices and target scenes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/menus/ModeSelectionMenuManager.h"
#include "tests/game/menus/SelectionFixture.h"

namespace kage {
namespace {

// Sprites of the three drawn buttons: entry 0 normal, entry 1 chosen.
const std::vector<std::string> kCampaignLooks = {"campaign", "campaign_chosen"};
const std::vector<std::string> kPvpLooks = {"pvp", "pvp_chosen"};
const std::vector<std::string> kDefendLooks = {"defend", "defend_chosen"};

class ModeSelectionTest : public testing::SelectionTest {
  protected:
    Ref<ModeSelectionMenuManager> modes;

    void SetUp() override {
        SelectionTest::SetUp();
        GameObject& screen = Menu(MenuNames::MODE_SELECTION);
        auto& m = screen.AddComponent<ModeSelectionMenuManager>();
        m.canvasHandler = canvas;
        m.campaignModeButtons = kCampaignLooks;
        m.pvpModeButtons = kPvpLooks;
        m.defendModeButtons = kDefendLooks;
        m.campaignButton = ModeButton(screen, "campaignButton", kCampaignLooks);
        m.pvpButton = ModeButton(screen, "pvpButton", kPvpLooks);
        m.defendModeButton = ModeButton(screen, "defendModeButton", kDefendLooks);
        m.pvpText = screen.CreateChild("pvpText").AddComponent<Text>();
        m.defendBaseText = screen.CreateChild("defendBaseText").AddComponent<Text>();
        auto& bar = screen.CreateChild("campaignProgressBar").AddComponent<Image>();
        bar.type = ImageType::Filled;
        // Starts at zero, a value no case expects, so a bar the menu never updated fails the
        // check.
        bar.SetFillAmount(0);
        m.campaignProgressBar = bar;
        GameObject& hint = screen.CreateChild("tutorialAnim");
        // Hidden at the start, so a visible hint must have been switched on by the menu.
        hint.SetActive(false);
        m.tutorialAnim = hint;
        m.loading.loadingScreen = canvas->loading.loadingScreen;
        modes = m;
    }

    static Image& ModeButton(GameObject& screen, std::string name,
                             const std::vector<std::string>& looks) {
        GameObject& object = screen.CreateChild(std::move(name));
        object.AddComponent<Button>();
        auto& image = object.AddComponent<Image>();
        // Each button starts with its normal sprite, so none counts as chosen until the menu draws
        // it that way.
        image.sprite = looks[0];
        return image;
    }

    // Shows the menu through the controller and runs the frame its first Start comes in.
    void Open() {
        canvas->ShowMenu(MenuNames::MODE_SELECTION);
        Frames(1);
    }

    // A mode is locked by making its Button component non-interactable. The menu's references are
    // to the Image, so the Button is looked up on the same object.
    [[nodiscard]] static bool Unlocked(const Ref<Image>& button) {
        return button->GetComponent<Button>()->interactable;
    }
    // A log line that reads exactly `text`.
    [[nodiscard]] static bool LoggedLine(const std::string& text) {
        for (const LogLine& line : Debug::Recent(Debug::kRingSize)) {
            if (line.text == text) return true;
        }
        return false;
    }
    [[nodiscard]] static bool Chosen(const Ref<Image>& button,
                                     const std::vector<std::string>& looks) {
        return button->sprite == looks[1];
    }
};

// One row of the lock table. PrintTo gives failures a readable label where the test library would
// otherwise print the raw bytes of the struct.
struct LockCase {
    int openMissions;
    bool defendOpen;
    bool pvpOpen;
    float fill;
    const char* logged;  // the bar's whole campaigns, as written to the log
    friend void PrintTo(const LockCase& c, std::ostream* os) { *os << c.openMissions << " open"; }
};

class ModeLocks : public ModeSelectionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ModeLocks, FollowTheOpenMissionsAndTheBarStaysAStubUntilNineteen) {
    const LockCase& c = GetParam();
    // Stored before the menu opens, because the locks are worked out when it is shown.
    PlayerPrefsManager::SetLevelsOfStory_One(c.openMissions);
    Open();

    EXPECT_EQ(Unlocked(modes->defendModeButton), c.defendOpen);
    EXPECT_EQ(modes->defendBaseText->text, c.defendOpen ? "Unlocked" : "Locked");
    EXPECT_EQ(Unlocked(modes->pvpButton), c.pvpOpen);
    EXPECT_EQ(modes->pvpText->text, c.pvpOpen ? "Unlocked" : "Locked");
    EXPECT_TRUE(Unlocked(modes->campaignButton));
    EXPECT_FLOAT_EQ(modes->campaignProgressBar->fillAmount(), c.fill);
    EXPECT_TRUE(LoggedLine(c.logged));
}

// The rows sit at the edges: defend is open from 4 missions, PvP is closed at 5 and open at 6, and
// the bar stays at 0.05 with "0" logged at 18 but is full with "1" logged at 19. The lambda builds
// names such as "open18", since test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    OpenMissions, ModeLocks,
    ::testing::Values(LockCase{1, false, false, 0.05f, "0"}, LockCase{4, true, false, 0.05f, "0"},
                      LockCase{5, true, false, 0.05f, "0"}, LockCase{6, true, true, 0.05f, "0"},
                      LockCase{18, true, true, 0.05f, "0"}, LockCase{19, true, true, 1.0f, "1"}),
    [](const auto& info) { return "open" + std::to_string(info.param.openMissions); });

TEST_F(ModeSelectionTest, LocksAreRedrawnOnEveryVisit) {
    Open();
    ASSERT_FALSE(Unlocked(modes->defendModeButton));
    canvas->OnClick_HandleBackMenu();
    PlayerPrefsManager::SetLevelsOfStory_One(4);
    // No frame runs after this call, so the new lock state has to be drawn on showing. Start runs
    // once per component and would miss this second visit.
    canvas->ShowMenu(MenuNames::MODE_SELECTION);
    EXPECT_TRUE(Unlocked(modes->defendModeButton));
    EXPECT_EQ(modes->defendBaseText->text, "Unlocked");
}

TEST_F(ModeSelectionTest, ANewMenuSceneStartsOnTheCampaignWhateverWasPlayedBefore) {
    PlayerPrefsManager::SetMode(4);
    canvas->ShowMenu(MenuNames::MODE_SELECTION);
    // Counted after the menu is shown but before its first frame, so the one extra click belongs
    // to Start choosing the campaign, in place of the stored mode 4.
    const int clicksBefore = Clicks();
    Frames(1);
    EXPECT_EQ(PlayerPrefsManager::GetMode(), 1);
    EXPECT_TRUE(Chosen(modes->campaignButton, kCampaignLooks));
    EXPECT_FALSE(Chosen(modes->defendModeButton, kDefendLooks));
    EXPECT_EQ(Clicks(), clicksBefore + 1);

    // Later visits keep the player's choice.
    modes->OnClick_SelectMode(3);
    canvas->OnClick_HandleBackMenu();
    canvas->ShowMenu(MenuNames::MODE_SELECTION);
    Frames(1);
    EXPECT_EQ(PlayerPrefsManager::GetMode(), 3);
}

// One row of the selection table: the index passed in, the mode stored afterwards, and which of
// the three buttons is lit.
struct SelectCase {
    int index;
    int storedMode;
    bool campaign, pvp, defend;  // drawn chosen
    friend void PrintTo(const SelectCase& c, std::ostream* os) { *os << "index " << c.index; }
};

class SelectMode : public ModeSelectionTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectMode, StoresTheModeAndLightsItsButtonWithAClick) {
    const SelectCase& c = GetParam();
    Open();
    // Gives every row the same starting point, mode 4 with the defend button lit. The click count
    // is read after this call so that its click is left out.
    modes->OnClick_SelectMode(4);  // so that "unchanged" shows
    const int clicksBefore = Clicks();

    modes->OnClick_SelectMode(c.index);

    EXPECT_EQ(Clicks(), clicksBefore + 1);
    EXPECT_EQ(PlayerPrefsManager::GetMode(), c.storedMode);
    EXPECT_EQ(Chosen(modes->campaignButton, kCampaignLooks), c.campaign);
    EXPECT_EQ(Chosen(modes->pvpButton, kPvpLooks), c.pvp);
    EXPECT_EQ(Chosen(modes->defendModeButton, kDefendLooks), c.defend);
}

// Index 2 stores its own mode but lights the campaign button, and index 5 lights none of the
// three. Indices 0 and 6 are out of range: they still click, but mode 4 and its lit button stay as
// they were.
INSTANTIATE_TEST_SUITE_P(
    Indices, SelectMode,
    ::testing::Values(SelectCase{1, 1, true, false, false}, SelectCase{2, 2, true, false, false},
                      SelectCase{3, 3, false, true, false}, SelectCase{4, 4, false, false, true},
                      SelectCase{5, 5, false, false, false}, SelectCase{0, 4, false, false, true},
                      SelectCase{6, 4, false, false, true}),
    [](const auto& info) { return "index" + std::to_string(info.param.index); });

// Modes 1 and 2 both lead to the level selection, a menu in the same scene, so no scene is loaded.
class CampaignNext : public ModeSelectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(CampaignNext, OpensTheLevelSelectionThroughTheController) {
    Open();
    modes->OnClick_SelectMode(GetParam());
    modes->OnClick_Next();
    EXPECT_TRUE(Menu(MenuNames::LEVEL_SELECTION).activeSelf());
    EXPECT_FALSE(Menu(MenuNames::MODE_SELECTION).activeSelf());
    // The stack entry shows that the menu was opened through the controller, which the back button
    // needs in order to return; switching the objects alone would not add it.
    EXPECT_EQ(canvas->menusStack.back(), MenuNames::LEVEL_SELECTION);
}

INSTANTIATE_TEST_SUITE_P(Modes, CampaignNext, ::testing::Values(1, 2));

struct SceneCase {
    int mode;
    const char* scene;
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << "mode " << c.mode; }
};

class SceneNext : public ModeSelectionTest, public ::testing::WithParamInterface<SceneCase> {};

// The scenes are deliberately left unregistered, so each load fails. The request must still be
// made under the right name, the loading panel must be hidden again, and the menu must stay
// visible together with its parents.
TEST_P(SceneNext, AsksForTheModesSceneAndAMissingOneLeavesTheMenuUsable) {
    Open();
    modes->OnClick_SelectMode(GetParam().mode);
    modes->OnClick_Next();
    Frames(2);
    EXPECT_TRUE(AskedForMissingScene(GetParam().scene));
    EXPECT_FALSE(loadingPanel->activeSelf());
    EXPECT_TRUE(Menu(MenuNames::MODE_SELECTION).activeInHierarchy());
}

// Modes 3 and 4 ask for the same scene, although they light different buttons.
INSTANTIATE_TEST_SUITE_P(Modes, SceneNext,
                         ::testing::Values(SceneCase{3, "DefendTheBase"},
                                           SceneCase{4, "DefendTheBase"},
                                           SceneCase{5, "ZombieMode"}),
                         [](const auto& info) { return "mode" + std::to_string(info.param.mode); });

TEST_F(ModeSelectionTest, NextLoadsTheZombieSceneBehindTheLoadingScreen) {
    // Registered before Next is pressed, which is what separates this test from the failing loads
    // above.
    RegisterScene("ZombieMode");
    Open();
    modes->OnClick_SelectMode(5);
    modes->OnClick_Next();
    Frames(2);
    EXPECT_TRUE(loadingPanel->activeSelf());
    // After two frames only the loading panel is up. The switch is checked once 11 seconds have
    // passed, so the test does not fix the exact moment within that time.
    Seconds(11);
    EXPECT_EQ(ActiveScene(), "ZombieMode");
}

TEST_F(ModeSelectionTest, TheHintShowsOnTheFirstVisitOnlyAndTheVisitIsSaved) {
    Open();
    EXPECT_TRUE(modes->tutorialAnim->activeSelf());
    // The flag goes by its use, not its name: it becomes true once the first visit has happened,
    // and a true value keeps the hint away afterwards.
    EXPECT_TRUE(OnDisk().isFirstTimeOnModeSelection);

    canvas->OnClick_HandleBackMenu();
    // The hint was showing when the menu was left, so the menu has to switch it off on this visit,
    // and does so without waiting for a frame.
    canvas->ShowMenu(MenuNames::MODE_SELECTION);
    EXPECT_FALSE(modes->tutorialAnim->activeSelf());
}

}  // namespace
}  // namespace kage
