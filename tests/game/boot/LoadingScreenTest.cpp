/*
 * Runs the loading screen frame by frame and checks its lines, its bar and the moment the new
 * scene takes over. LoadingScreenTest starts the routine on an owner component and loads the Menus
 * scene; MRECLoadingTest shows a panel that runs the same kind of sequence without changing scene
 * and then hides itself. Both record changes of the line with LoadingPanel::Watch and compare them
 * with the message lists. The bar takes ten seconds of game time unless a test sets another
 * duration.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"
#include "game/boot/LoadingScreen.h"
#include "game/boot/MRECLoading.h"
#include "tests/game/boot/BootFixture.h"

namespace kage {
namespace {

using testing::kFrame;
using testing::kMenus;
using testing::LoadingPanel;
using testing::Shown;

// A scene controller holding the routine the way the game's owners do.
class LoadingOwner : public Behaviour {
  public:
    // The span does not own the lines, so they must outlive the call; the tests pass the constants
    // of LoadingScreen.
    explicit LoadingOwner(std::span<const std::string_view> lines) : loading(lines) {}
    LoadingScreen loading;
};

class LoadingScreenTest : public testing::BootTest {
  protected:
    LoadingPanel panel;
    LoadingOwner* owner = nullptr;

    // Starts nothing by itself: the panel is only bound to the routine, so a test can still change
    // the duration before it calls Load().
    void MakeOwner(std::span<const std::string_view> lines, bool panelShown = false) {
        panel = LoadingPanel::Make(panelShown);
        owner = &GameObject::Create("owner").AddComponent<LoadingOwner>(lines);
        panel.Bind(owner->loading);
    }
    void Load(std::string_view scene) {
        owner->StartCoroutine(owner->loading.LoadMainMenuAsync(std::string(scene)));
    }
    [[nodiscard]] std::vector<Shown> WatchUntilMenus(double limit = 20) const {
        return panel.Watch([] { return InMenus(); }, limit);
    }
};

struct LineSet {
    const char* name;
    std::span<const std::string_view> lines;
    friend void PrintTo(const LineSet& set, std::ostream* os) { *os << set.name; }
};

class StagedLines : public LoadingScreenTest, public ::testing::WithParamInterface<LineSet> {};

// Line k of n is due at k / n of ten seconds, so with five lines the third, k = 2, would come at 4
// s with the bar at 0.4.
TEST_P(StagedLines, FollowTheClockThenWelcomeHoldsTheNewSceneHalfASecond) {
    MakeOwner(GetParam().lines);
    const double started = Time::time;
    Load(kMenus);
    EXPECT_TRUE(panel.panel->activeSelf()) << "the panel is shown at once";

    const auto shown = WatchUntilMenus();

    EXPECT_EQ(Texts(shown), LinesThenWelcome(GetParam().lines));
    ExpectStagedLines(shown, GetParam().lines.size(), 10);
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.front().at - started, 2.5 * kFrame)
        << "the first line comes with the first physics step";
    EXPECT_TRUE(InMenus());
    // The watch ends on the frame that brings in the menu, so the time since the last change is
    // how long Welcome was held.
    EXPECT_NEAR(Time::time - shown.back().at, LoadingScreen::kWelcomeSeconds, 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Owners, StagedLines,
                         ::testing::Values(LineSet{"Boot", LoadingScreen::kBootMessages},
                                           LineSet{"Common", LoadingScreen::kCommonMessages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingScreenTest, ASceneNotReadyInTimeKeepsTheFullBarAndLastLineUntilItIs) {
    // The load takes 12 s against a bar of 10 s. At 11 s the bar has been full for a second and
    // the last line is still up.
    RegisterMenus(12);
    MakeOwner(LoadingScreen::kCommonMessages, true);
    Load(kMenus);
    Seconds(11);
    EXPECT_EQ(panel.message->text, "Configuring User Interface");
    EXPECT_FLOAT_EQ(panel.bar->fillAmount(), 1.0f);
    EXPECT_FALSE(InMenus());

    const auto shown = WatchUntilMenus();
    // Watch starts from the text already on the panel, so the line that was waiting is not
    // recorded and only Welcome counts as a change.
    ASSERT_EQ(Texts(shown), std::vector<std::string>{"Welcome!"});
    EXPECT_GE(shown[0].at, 12.0) << "Welcome follows the load, not the clock";
    EXPECT_LE(shown[0].at, 12.0 + 4 * kFrame);
    EXPECT_TRUE(InMenus());
}

TEST_F(LoadingScreenTest, AFrozenGameHoldsTheBarTheLineAndTheSceneUntilItRunsAgain) {
    MakeOwner(LoadingScreen::kCommonMessages);
    Load(kMenus);
    Seconds(3);
    ASSERT_EQ(panel.message->text, "Loading Assets...");
    const float fill = panel.bar->fillAmount();
    Time::timeScale = 0;
    // Frames keep running here but game time does not, so the bar must stand still even though the
    // load itself finishes.
    Seconds(20);
    EXPECT_EQ(panel.message->text, "Loading Assets...");
    EXPECT_FLOAT_EQ(panel.bar->fillAmount(), fill);
    ASSERT_FALSE(InMenus()) << "the scene is loaded, but its ten seconds have not passed";

    Time::timeScale = 1;
    // Game time is now about 3 + 7.3 = 10.3 s: past the ten-second bar, yet inside the half second
    // that Welcome is held. The 0.4 s below brings it to 10.7 s, beyond the hold.
    Seconds(7.3f);
    EXPECT_EQ(panel.message->text, "Welcome!");
    EXPECT_FALSE(InMenus());
    Seconds(0.4f);
    EXPECT_TRUE(InMenus());
}

TEST_F(LoadingScreenTest, NoLineIsSkippedWhenTheBarFillsFasterThanTheFrames) {
    // The load lasts about 60 frames and the bar only three, which leaves frames for the remaining
    // lines to appear one after another on a full bar.
    RegisterMenus(1);
    MakeOwner(LoadingScreen::kBootMessages);
    owner->loading.initialFakeLoadingDuration = 0.05f;  // the bar is full after three frames
    Load(kMenus);
    // The first line gives way in the frame it appears: one frame is a third of the bar.
    auto expected = LinesThenWelcome(LoadingScreen::kBootMessages);
    expected.erase(expected.begin());
    EXPECT_EQ(Texts(WatchUntilMenus()), expected);
}

TEST_F(LoadingScreenTest, AnUnknownSceneHidesThePanelAndTheOwnerCanLoadAgain) {
    MakeOwner(LoadingScreen::kCommonMessages);
    Load("NoSuchScene");
    Frames(3);
    EXPECT_FALSE(panel.panel->activeSelf());
    // The count covers the whole scheduler, so zero means that no routine is left waiting for a
    // scene that will never come.
    EXPECT_EQ(RoutineScheduler::Count(), 0u) << "the routine ended";
    EXPECT_TRUE(Debug::Contains("NoSuchScene"));
    // Longer than the ten-second bar and the welcome together, so a sequence still running would
    // have shown the panel again.
    Seconds(12);
    EXPECT_FALSE(panel.panel->activeSelf());

    Load(kMenus);
    EXPECT_FALSE(WatchUntilMenus().empty());
    EXPECT_TRUE(InMenus());
}

class MRECLoadingTest : public testing::BootTest {
  protected:
    LoadingPanel panel;

    // The component sits on its own panel, which starts hidden.
    void SetUp() override {
        BootTest::SetUp();
        // The panel is made hidden so that its fields are bound before the first showing starts
        // the sequence.
        panel = LoadingPanel::Make(false);
        panel.Bind(panel.panel->AddComponent<MRECLoading>().loading);
    }
};

TEST_F(MRECLoadingTest, EachShowingRunsTheMenuLinesFromZeroAndHidesThePanel) {
    panel.panel->SetActive(true);
    // No scene is loaded here, so the panel hiding itself is the sign that the sequence is over.
    const auto shown = panel.Watch([this] { return !panel.panel->activeSelf(); }, 20);
    EXPECT_EQ(Texts(shown), LinesThenWelcome(LoadingScreen::kMenuMessages));
    ExpectStagedLines(shown, LoadingScreen::kMenuMessages.size(), 10);
    EXPECT_FALSE(panel.panel->activeSelf());
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(Time::time - shown.back().at, LoadingScreen::kWelcomeSeconds, 1.5 * kFrame);

    panel.panel->SetActive(true);
    Frames(2);
    EXPECT_EQ(panel.message->text, "Preparing User Interface...");
    // Two frames of a ten-second bar fill about 0.003, whereas a bar left over from the first
    // showing would read 1.
    EXPECT_LT(panel.bar->fillAmount(), 0.01f);
}

TEST_F(MRECLoadingTest, AShowingCutShortStartsAgainFromZero) {
    panel.panel->SetActive(true);
    Seconds(4);
    EXPECT_EQ(panel.message->text, "Applying User Preferences...");
    // Hiding the panel at 4 s leaves the bar near 0.4 and a middle line on show. The next showing
    // must not resume there, so it is checked against the full list and the full ten seconds.
    panel.panel->SetActive(false);
    Seconds(1);
    panel.panel->SetActive(true);

    const auto shown = panel.Watch([this] { return !panel.panel->activeSelf(); }, 20);
    EXPECT_EQ(Texts(shown), LinesThenWelcome(LoadingScreen::kMenuMessages));
    ExpectStagedLines(shown, LoadingScreen::kMenuMessages.size(), 10);
}

}  // namespace
}  // namespace kage
