/*
 * Feeds text commands to a Driver over a small hand-built scene and checks both the answer line
 * and its effect on the engine. DriverTest loads the scene before each test; Answer passes one
 * line to Execute, while the script tests give Run a whole stream. Clicks, finished edits and
 * network switches are recorded in State, which SetUp clears. IncludeTest adds script files on
 * disk and a driver that looks for them there. Frame counts are compared as differences from a
 * value taken inside the test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/kage/Driver.h"
#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

// Shows its target after a number of frames, as a loading game would.
class ShowAfterFrames final : public Behaviour {
  public:
    int frames = 0;
    Ref<GameObject> target;
    void Update() override {
        // The count goes on below zero, so the target is activated once and is not shown again if
        // something hides it later.
        if (--frames == 0) target->SetActive(true);
    }
};

// Remembers the axis it reads each frame.
class AxisReader final : public Behaviour {
  public:
    // One entry for each Update, so the newest frames are at the end.
    std::vector<float> seen;
    void Update() override { seen.push_back(Input::GetAxis("Mouse X")); }
};

// What the callbacks of the scene and of the driver report back to the tests.
struct Fixture {
    int clicks = 0;
    std::string endedEdit;
    std::vector<platform::NetworkReachability> networks;
};

// A static, because BuildFixture receives nothing but the scene and its callbacks capture nothing;
// they need a place to write that is not a test object.
Fixture& State() {
    static Fixture fixture;
    return fixture;
}

// The RectTransform goes on before anything the caller adds, and the expected tree answers list
// the components in that order.
GameObject& Widget(GameObject& parent, const char* name, Rect rect) {
    GameObject& object = parent.CreateChild(name);
    object.AddComponent<RectTransform>(rect);
    return object;
}

void BuildFixture(Scene& scene) {
    GameObject& canvas = GameObject::Create("Canvas", scene);
    canvas.AddComponent<RectTransform>(Rect{0, 0, 1280, 720});
    canvas.AddComponent<Canvas>();

    GameObject& play = Widget(canvas, "OnClick_Play", {100, 100, 200, 80});
    play.AddComponent<Image>();
    play.AddComponent<Button>().onClick.Add([] { ++State().clicks; });
    // The text sits on a child, so asking for the text of OnClick_Play has to look below the
    // button to find it.
    Widget(play, "label", {0, 0, 200, 80}).AddComponent<Text>().text = "Play";

    // Neither an image nor a text is added, so this object also serves the errors for a missing
    // image and a missing text.
    GameObject& locked = Widget(canvas, "OnClick_Buy", {400, 100, 200, 80});
    locked.AddComponent<Button>().interactable = false;

    GameObject& popup = Widget(canvas, "popup", {0, 0, 1280, 720});
    Widget(popup, "OnClick_Close", {0, 0, 50, 50}).AddComponent<Button>();
    // Only the popup is switched off. The close button keeps its own active flag, so the answers
    // about it show the state it inherits from its parent.
    popup.SetActive(false);

    Widget(canvas, "soundToggle", {700, 100, 50, 50}).AddComponent<Toggle>();
    Widget(canvas, "volumeSlider", {800, 100, 200, 30}).AddComponent<Slider>();
    auto& dropdown =
        Widget(canvas, "qualityDropdown", {800, 200, 200, 30}).AddComponent<Dropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    auto& field = Widget(canvas, "nameField", {800, 300, 200, 30}).AddComponent<InputField>();
    field.onEndEdit.Add([](const std::string& text) { State().endedEdit = text; });
    auto& fill = Widget(canvas, "xpBar", {0, 600, 400, 20}).AddComponent<Image>();
    fill.sprite = "bar";
    // 0.25 is exact in binary, so the fill answer can be compared as text.
    fill.SetFillAmount(0.25f);

    GameObject& later = Widget(canvas, "resultsPanel", {0, 0, 10, 10});
    later.SetActive(false);
    // The counter sits on the visible canvas, not on the hidden panel. Its 30 updates are half a
    // second at the driver's step of a sixtieth.
    auto& shower = canvas.AddComponent<ShowAfterFrames>();
    shower.frames = 30;
    shower.target = later;
    canvas.AddComponent<AxisReader>();
}

class DriverTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::Reset();
        // Clears what an earlier test recorded before this test's scene is loaded and can report
        // anything.
        State() = {};
        SceneManager::Register("Fixture", BuildFixture);
        SceneManager::LoadScene("Fixture");
        // Ticks the engine once with no time passing, so the scene has been through a tick before
        // the first command.
        Runtime::Tick(0);
    }

    std::string Answer(std::string_view line) {
        auto answer = driver_.Execute(line);
        // Blank and comment lines get no answer; the marker keeps that apart from any real answer
        // line.
        return answer ? answer->Line() : "(none)";
    }

    static GameObject& Object(const char* name) {
        GameObject* object = GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    // The callback is the host's side of the net command. It records the requested value and does
    // nothing else.
    Driver driver_{DriverContext(
        "/tmp/kage-data", [](platform::NetworkReachability r) { State().networks.push_back(r); })};
};

struct LineCase {
    const char* line;
    const char* answer;
};

// Combines the fixture with the parameter, so each row runs as its own test on a freshly loaded
// scene.
class DriverAnswers : public DriverTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DriverAnswers, AnswerInOneLine) {
    EXPECT_EQ(Answer(GetParam().line), GetParam().answer);
}

// Missing arguments are named from the first one absent: touch alone asks for X and Y, touch 5
// only for Y. 2147483648 is one above the largest 32-bit integer. The dropdown has three options,
// so index 3 is one too many. The point 1279 719 is the last whole one inside the 1280 by 720
// canvas, where no visible button lies.
INSTANTIATE_TEST_SUITE_P(
    Errors, DriverAnswers,
    ::testing::Values(
        LineCase{"jump", "error: unknown command \"jump\""},
        LineCase{"wait", "error: wait needs SECONDS"},
        LineCase{"wait soon", "error: SECONDS must be a number, not \"soon\""},
        LineCase{"wait -1", "error: SECONDS must be from 0 to 86400"},
        LineCase{"wait nan", "error: SECONDS must be a number, not \"nan\""},
        LineCase{"frames 1.5", "error: N must be a whole number, not \"1.5\""},
        LineCase{"frames 1 2", "error: too many arguments: frames N"},
        LineCase{"touch 5", "error: touch needs Y"}, LineCase{"touch", "error: touch needs X Y"},
        LineCase{"pref", "error: pref needs one of: get, set"},
        LineCase{"pref put a", "error: unknown command \"pref put\" (pref takes one of: get, set)"},
        LineCase{"pref set bool a 1", "error: pref set needs int|float|string, not \"bool\""},
        LineCase{"pref set int a 2147483648",
                 "error: VALUE must be from -2147483648 to 2147483647"},
        LineCase{"pref set int a 1 2", "error: pref set int takes one number as VALUE"},
        LineCase{"net wifi", "error: net needs lan, carrier or offline, not \"wifi\""},
        LineCase{"timescale -1", "error: VALUE must be from 0 to 100"},
        LineCase{"timescale fast", "error: VALUE must be a number, not \"fast\""},
        LineCase{"text \"label", "error: unterminated quoted string \"label"},
        LineCase{"text nobody", "error: no object nobody"},
        LineCase{"text OnClick_Buy", "error: OnClick_Buy has no text"},
        LineCase{"fill OnClick_Buy", "error: OnClick_Buy has no image"},
        LineCase{"interactable label", "error: label has no widget"},
        LineCase{"tap OnClick_Close", "error: OnClick_Close is hidden"},
        LineCase{"tap OnClick_Buy", "error: OnClick_Buy is not interactable"},
        LineCase{"tap label", "error: label has no button"},
        LineCase{"slide nameField 1", "error: nameField has no slider"},
        LineCase{"toggle soundToggle maybe", "error: toggle needs on|off, not \"maybe\""},
        LineCase{"select qualityDropdown 3", "error: INDEX must be from 0 to 2"},
        LineCase{"touch 1279 719", "error: nothing to press at 1279 719"},
        LineCase{"expect 1", "error: there is no answer to check yet"}));

// Objects can be given by name alone or by a path from the root. A pref that was never set answers
// absent, which is not an error.
INSTANTIATE_TEST_SUITE_P(
    Queries, DriverAnswers,
    ::testing::Values(
        LineCase{"", "(none)"}, LineCase{"  # a comment", "(none)"},
        LineCase{"scene", "ok \"Fixture\""}, LineCase{"text OnClick_Play", "ok \"Play\""},
        LineCase{"text Canvas/OnClick_Play/label", "ok \"Play\""},
        LineCase{"active OnClick_Close", "ok false"}, LineCase{"active popup", "ok false"},
        LineCase{"interactable OnClick_Buy", "ok false"},
        LineCase{"interactable OnClick_Play", "ok true"}, LineCase{"fill xpBar", "ok 0.25"},
        LineCase{"sprite xpBar", "ok \"bar\""}, LineCase{"timescale", "ok 1"},
        LineCase{"pref get nothing", "ok absent"},
        LineCase{"tree popup",
                 "ok {\"name\":\"popup\",\"active\":false,\"components\":[\"RectTransform\"],"
                 "\"children\":[{\"name\":\"OnClick_Close\",\"active\":false,"
                 "\"components\":[\"RectTransform\",\"Button\"],\"children\":[]}]}"}));

TEST_F(DriverTest, TapPressesAtOnceWithoutRunningAFrame) {
    auto frame = Time::frameCount;
    EXPECT_EQ(Answer("tap OnClick_Play"), "ok");
    EXPECT_EQ(State().clicks, 1);
    // The callback has already run although no frame has, so a script needs no wait between a tap
    // and its effect.
    EXPECT_EQ(Time::frameCount, frame);
    // The play button covers x from 100 to 300 and y from 100 to 180, so this point lands on it
    // and reaches the same callback.
    EXPECT_EQ(Answer("touch 150 120"), "ok");
    EXPECT_EQ(State().clicks, 2);
}

TEST_F(DriverTest, WidgetsTakeTheirValues) {
    EXPECT_EQ(Answer("tap soundToggle"), "ok");
    EXPECT_TRUE(Object("soundToggle").GetComponent<Toggle>()->isOn());
    // Unlike tap, which flips the state, toggle sets the one it is given.
    EXPECT_EQ(Answer("toggle soundToggle off"), "ok");
    EXPECT_FALSE(Object("soundToggle").GetComponent<Toggle>()->isOn());
    EXPECT_EQ(Answer("slide volumeSlider 0.3"), "ok");
    EXPECT_FLOAT_EQ(Object("volumeSlider").GetComponent<Slider>()->value(), 0.3f);
    EXPECT_EQ(Answer("select qualityDropdown 2"), "ok");
    EXPECT_EQ(Object("qualityDropdown").GetComponent<Dropdown>()->value(), 2);
    // Unquoted text keeps its two inner spaces and loses the comment.
    EXPECT_EQ(Answer("type nameField Shadow  Ninja # typed"), "ok");
    EXPECT_EQ(State().endedEdit, "Shadow  Ninja");
    // The doubled backslash leaves the escape for the driver to decode into one character. The
    // quotes preserve the blanks at both ends.
    EXPECT_EQ(Answer("type nameField \"  \\u5fcd \""), "ok");
    EXPECT_EQ(State().endedEdit, "  忍 ");
    EXPECT_EQ(Answer("text nameField"), "ok \"  忍 \"");
}

TEST_F(DriverTest, TimescaleSetsTheGameSpeedWithoutRunningAFrame) {
    const auto frame = Time::frameCount;
    EXPECT_EQ(Answer("timescale 0.5"), "ok");
    EXPECT_EQ(Time::frameCount, frame);
    EXPECT_EQ(Answer("timescale"), "ok 0.5");
    // Both clocks are read after the speed is set, so the differences below cover the wait alone:
    // one real second at half speed is 0.5 s of game time.
    const double game = Time::time;
    const double real = Time::realtimeSinceStartup;
    EXPECT_EQ(Answer("wait 1"), "ok");
    // Sixty added steps of a sixtieth carry rounding error, hence the tolerance.
    EXPECT_NEAR(Time::time - game, 0.5, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup - real, 1.0, 1e-4);
    EXPECT_EQ(Answer("timescale 0"), "ok");
    EXPECT_EQ(Answer("wait 1"), "ok");
    // Still measured from the first reading: the second wait adds nothing to the earlier 0.5.
    EXPECT_NEAR(Time::time - game, 0.5, 1e-4) << "a frozen game gains no game time";
}

TEST_F(DriverTest, WaitsRunFramesOfASixtiethOfASecond) {
    auto frame = Time::frameCount;
    EXPECT_EQ(Answer("wait 0.5"), "ok");
    // Half a second times 60 frames a second.
    EXPECT_EQ(Time::frameCount - frame, 30);
    EXPECT_EQ(Answer("frames 7"), "ok");
    // Counted from the same start, 30 from the wait plus 7.
    EXPECT_EQ(Time::frameCount - frame, 37);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f / 60.0f);
}

TEST_F(DriverTest, WaitForRunsFramesUntilTheObjectIsShown) {
    auto frame = Time::frameCount;
    EXPECT_EQ(Answer("waitfor resultsPanel 0.1"),
              "error: resultsPanel did not become active within 0.1 s (resultsPanel is inactive)");
    // A time-out of 0.1 s is 6 frames, and a wait that fails has still run them.
    EXPECT_EQ(Time::frameCount - frame, 6);
    EXPECT_EQ(Answer("waitfor resultsPanel"), "ok");
    // The second wait needs 24 more frames to reach the 30 the panel takes, so the wait stops at
    // the frame that shows it and does not use up its time-out.
    EXPECT_EQ(Time::frameCount - frame, 30);
    // Already shown: no frame.
    EXPECT_EQ(Answer("waitfor resultsPanel"), "ok");
    EXPECT_EQ(Time::frameCount - frame, 30);
    // A missing object is waited for just like a hidden one, since it could still appear; only the
    // reason in brackets differs.
    EXPECT_EQ(Answer("waitfor ghost 0.05"),
              "error: ghost did not become active within 0.05 s (no object ghost)");
}

TEST_F(DriverTest, WaitSceneFollowsTheActiveScene) {
    // With no time to wait, this passes only because the scene is already active.
    EXPECT_EQ(Answer("waitscene Fixture 0"), "ok");
    SceneManager::Register(
        "Next", [](Scene&) {}, 0.5f);
    // The load is still under way after 0.25 s, so the old scene stays active and the first wait
    // fails. The second wait, with the default time-out, picks up the same load and sees it
    // finish.
    SceneManager::LoadSceneAsync("Next");
    EXPECT_EQ(Answer("waitscene Next 0.25"),
              "error: scene Next did not load within 0.25 s (active scene: Fixture)");
    EXPECT_EQ(Answer("waitscene Next"), "ok");
    EXPECT_EQ(Answer("scene"), "ok \"Next\"");
}

TEST_F(DriverTest, AxisIsHeldForItsFramesThenReleased) {
    // The command runs its 3 frames itself. The single frame after it shows the axis falling back
    // to 0.
    EXPECT_EQ(Answer("axis \"Mouse X\" 0.5 3"), "ok");
    EXPECT_EQ(Answer("frames 1"), "ok");
    auto& seen = Object("Canvas").GetComponent<AxisReader>()->seen;
    // Stops a shorter vector from reaching end() - 4, which would be out of range. The last four
    // entries are compared because earlier frames may have added their own.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<float>(seen.end() - 4, seen.end()),
              (std::vector<float>{0.5f, 0.5f, 0.5f, 0.0f}));
}

TEST_F(DriverTest, APrefTheStoreWouldRefuseAnswersAnErrorAndWritesNothing) {
    // One byte over the limit of 256. The get afterwards shows that the refusal came before
    // anything was stored.
    const std::string key(257, 'k');
    EXPECT_EQ(Answer("pref set int " + key + " 1"), "error: the key is longer than 256 bytes");
    EXPECT_EQ(Answer("pref get " + key), "ok absent");
}

TEST_F(DriverTest, PrefsRoundTripWithTheirTypes) {
    EXPECT_EQ(Answer("pref set int Cash -40"), "ok");
    EXPECT_EQ(Answer("pref get Cash"), "ok int -40");
    EXPECT_EQ(Answer("pref set float Sensitivity 0.05"), "ok");
    // The nearest float is about 0.0500000007, yet the answer is the short text that reads back as
    // the same float.
    EXPECT_EQ(Answer("pref get Sensitivity"), "ok float 0.05");
    EXPECT_EQ(PlayerPrefs::GetFloat("Sensitivity"), 0.05f);
    // C++ removes one layer of escapes and the driver the next, so the stored text holds plain
    // quotes around the word the. The answer to get escapes them again.
    EXPECT_EQ(Answer("pref set string \"Player Name\" \"Kage \\\"the\\\" Ninja\""), "ok");
    EXPECT_EQ(Answer("pref get \"Player Name\""), "ok string \"Kage \\\"the\\\" Ninja\"");
}

TEST_F(DriverTest, NetSwitchesTheHostNetwork) {
    EXPECT_EQ(Answer("net carrier"), "ok");
    EXPECT_EQ(Answer("net offline"), "ok");
    // Comparing the whole vector also checks the order and that each command reported once.
    EXPECT_EQ(State().networks,
              (std::vector{platform::NetworkReachability::ReachableViaCarrierDataNetwork,
                           platform::NetworkReachability::NotReachable}));
}

TEST_F(DriverTest, ExpectChecksTheAnswerBeforeIt) {
    EXPECT_EQ(Answer("text OnClick_Play"), "ok \"Play\"");
    EXPECT_EQ(Answer("expect \"Play\""), "ok");
    // A check does not replace the answer it looks at.
    EXPECT_EQ(Answer("expect \"Pause\""), "error: expected \"Pause\", got \"Play\"");
    // Matches inside Play: the text answer is still the one being checked, even after an expect
    // that failed.
    EXPECT_EQ(Answer("expectpart la"), "ok");
    EXPECT_EQ(Answer("tree OnClick_Buy"),
              "ok "
              "{\"name\":\"OnClick_Buy\",\"active\":true,\"components\":[\"RectTransform\","
              "\"Button\"],\"children\":[]}");
    // The fragment is taken as typed, quotes and colon included, and looked up in the JSON of the
    // tree.
    EXPECT_EQ(Answer("expectpart \"components\":[\"RectTransform\",\"Button\"]"), "ok");
    EXPECT_EQ(Answer("tap OnClick_Buy"), "error: OnClick_Buy is not interactable");
    // A failed command leaves no answer to search, so the check reports that failure instead of a
    // mismatch.
    EXPECT_EQ(Answer("expectpart x"),
              "error: the command before failed: OnClick_Buy is not interactable");
}

TEST_F(DriverTest, AScriptStopsAtItsFirstError) {
    std::istringstream script("scene\n\n# look\ntext OnClick_Play\ntap OnClick_Buy\nframes 1\n");
    std::ostringstream out;
    auto frame = Time::frameCount;
    EXPECT_EQ(driver_.Run(script, out, ErrorPolicy::Stop), ExitStatus::ScriptFailed);
    EXPECT_EQ(out.str(), "ok \"Fixture\"\nok \"Play\"\nerror: OnClick_Buy is not interactable\n");
    // The frames command after the error would have moved the count, so an equal count shows it
    // was not run. The blank line and the comment printed nothing either.
    EXPECT_EQ(Time::frameCount, frame);
}

TEST_F(DriverTest, TheTerminalGoesOnAfterErrorsUntilQuit) {
    std::istringstream in("tap OnClick_Buy\nscene\nquit\nscene\n");
    std::ostringstream out;
    // Under Continue an error does not spoil the exit status. The second scene command has no line
    // in the output because quit ended the loop before it.
    EXPECT_EQ(driver_.Run(in, out, ErrorPolicy::Continue), ExitStatus::Ok);
    EXPECT_EQ(out.str(), "error: OnClick_Buy is not interactable\nok \"Fixture\"\nok\n");
}

TEST_F(DriverTest, AQuitRequestEndsTheRunAfterTheNextFrame) {
    // The press only requests the quit, so the next command still answers. The wait would take 600
    // frames, but the run ends after the first; the wait still prints its ok, and scene is not
    // run.
    Object("OnClick_Play").GetComponent<Button>()->onClick.Add([] { Application::Quit(); });
    std::istringstream in("tap OnClick_Play\nactive OnClick_Play\nwait 10\nscene\n");
    std::ostringstream out;
    auto frame = Time::frameCount;
    EXPECT_EQ(driver_.Run(in, out, ErrorPolicy::Stop), ExitStatus::Ok);
    EXPECT_EQ(out.str(), "ok\nok true\nok\n");
    EXPECT_EQ(Time::frameCount - frame, 1);
}

TEST_F(DriverTest, RelativeScreenshotPathsAreInTheDataFolder) {
    DriverContext context("/data", {});
    // A relative path is joined to the data folder, while an absolute one is kept as it is.
    // Nothing is read or written, so the folder need not exist.
    EXPECT_EQ(context.InDataFolder("shots/a.png"), std::filesystem::path("/data/shots/a.png"));
    EXPECT_EQ(context.InDataFolder("/tmp/a.png"), std::filesystem::path("/tmp/a.png"));
}

// Script files in a fresh folder under /tmp, removed with the test.
class IncludeTest : public DriverTest {
  protected:
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        DriverTest::TearDown();
    }

    void Write(const std::string& name, const std::string& text) const {
        // Names such as wins/steps.kage need their folder first, as ofstream creates none.
        std::filesystem::create_directories((folder_ / name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Run opens the file.
        std::ofstream(folder_ / name) << text;
    }

    std::string Run(const std::string& script) {
        // Builds a separate driver because the script folder is set on the context before the
        // driver takes it over. The engine underneath is shared, so frame counts and scene answers
        // match those of the loaded fixture.
        DriverContext context("/tmp/kage-data", {});
        context.SetScriptFolder(folder_);
        Driver driver(std::move(context));
        std::istringstream in(script);
        std::ostringstream out;
        (void)driver.Run(in, out, ErrorPolicy::Stop);
        return out.str();
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("kage-include-" + std::to_string(::getpid()));
};

TEST_F(IncludeTest, RunsTheLinesOfTheFileInPlaceWithOneAnswer) {
    // An include inside an included file is read from that file's folder.
    Write("wins/steps.kage", "frames 2\ntext OnClick_Play\nexpect \"Play\"\ninclude more.kage\n");
    Write("wins/more.kage", "# the rest\n\nframes 3 # settle\n");
    auto frame = Time::frameCount;
    // The commands inside the files print nothing of their own: the include answers with one ok,
    // and scene follows.
    EXPECT_EQ(Run("include wins/steps.kage\nscene\n"), "ok\nok \"Fixture\"\n");
    // 2 frames from the outer file and 3 from the inner one.
    EXPECT_EQ(Time::frameCount - frame, 5);
}

TEST_F(IncludeTest, TheFirstErrorStopsTheFileAndSaysWhereItStood) {
    Write("bad.kage", "frames 1\ntap OnClick_Buy\nframes 7\n");
    Write("loop.kage", "include loop.kage\n");
    auto frame = Time::frameCount;
    EXPECT_EQ(Run("include bad.kage\nframes 9\n"),
              "error: bad.kage line 2 (tap OnClick_Buy): OnClick_Buy is not interactable\n");
    // Only the first line of bad.kage ran; its last line and the frames 9 after the include were
    // both skipped.
    EXPECT_EQ(Time::frameCount - frame, 1);
    // The file is refused when it is asked for from within itself, so the recursion ends at the
    // first level.
    EXPECT_EQ(Run("include loop.kage\n"),
              "error: loop.kage line 1 (include loop.kage): loop.kage includes itself\n");
    EXPECT_EQ(Run("include none.kage\n"),
              "error: cannot read the script " + (folder_ / "none.kage").string() + "\n");
}

// docs/driver.md is the reference scripts are written from; a command missing there is one
// nobody can find.
TEST_F(DriverTest, TheReferenceDocumentsEveryCommand) {
    std::ifstream file(std::filesystem::path(KAGE_TEST_SOURCE_DIR) / ".." / "docs" / "driver.md");
    ASSERT_TRUE(file);
    std::string docs((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Tables escape the '|' of a choice.
    for (size_t at = docs.find("\\|"); at != std::string::npos; at = docs.find("\\|", at))
        docs.erase(at, 1);
    auto help = driver_.Execute("help");
    ASSERT_TRUE(help && help->ok());
    auto usages = nlohmann::json::parse(help->text());
    // A short or empty list would let the loop below pass while checking little or nothing.
    EXPECT_GE(usages.size(), 30u);
    for (const auto& usage : usages) {
        // The surrounding backquotes demand the whole usage as one code span, so a command that
        // merely begins a longer usage does not count as documented.
        EXPECT_NE(docs.find("`" + usage.get<std::string>() + "`"), std::string::npos) << usage;
    }
}

}  // namespace
}  // namespace kage
