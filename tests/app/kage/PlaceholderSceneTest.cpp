// The placeholder scene as the driver sees it: its names, texts and quit button.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/kage/Driver.h"
#include "app/kage/ValueFormat.h"
#include "content/Content.h"
#include "content/scenes/PlaceholderScene.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage {
namespace {

// Runs the driver on the registered content instead of a scene made for the test, so the names,
// texts and positions checked here are tied to that scene's layout.
class PlaceholderSceneTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clears a quit request that an earlier test may have left; the tests below expect to
        // start without one.
        Application::Reset();
        // The scene is loaded by name, so the content must be registered first.
        content::RegisterContent();
        SceneManager::LoadScene(content::PlaceholderScene::kName);
        Runtime::Tick(0);
    }

    std::string Answer(std::string_view line) {
        auto answer = driver_.Execute(line);
        return answer ? answer->Line() : "(none)";
    }

    // Must stay above driver_: members are initialised in the order of declaration, and the driver
    // takes its path from this one.
    platform::test::TempFolder data_;
    Driver driver_{DriverContext(data_.path(), {})};
};

TEST_F(PlaceholderSceneTest, ShowsTheTitleAndWhatComesNext) {
    EXPECT_EQ(Answer("scene"), "ok \"Placeholder\"");
    EXPECT_EQ(Answer("text titleText"), "ok \"Kage\"");
    EXPECT_EQ(Answer("text subtitleText"), "ok \"The boot scene arrives with the next issue\"");
    EXPECT_EQ(Answer("text OnClick_Quit"), "ok \"Quit\"");
    EXPECT_EQ(Answer("tree OnClick_Quit"),
              "ok "
              "{\"name\":\"OnClick_Quit\",\"active\":true,\"components\":[\"RectTransform\","
              "\"Image\",\"Button\"],"
              "\"children\":[{\"name\":\"label\",\"active\":true,\"components\":[\"RectTransform\","
              "\"Text\"],"
              "\"children\":[]}]}");
}

TEST_F(PlaceholderSceneTest, TheQuitButtonAsksToQuitWhereItIsDrawn) {
    // The texts above it do not take touches.
    EXPECT_EQ(Answer("touch 640 270"), "error: nothing to press at 640 270");
    EXPECT_FALSE(Application::QuitRequested());
    // The point lies on the drawn button. Moving the button in the layout breaks this test, while
    // the tap by name goes on working.
    EXPECT_EQ(Answer("touch 640 536"), "ok");
    EXPECT_TRUE(Application::QuitRequested());
    // The request does not silence the driver at once: this command is still answered, and
    // finished() is read only after more frames.
    EXPECT_EQ(Answer("device"),
              "ok {\"qualityLevel\":0,\"qualityName\":\"Very "
              "Low\",\"listenerVolume\":1,\"sleepTimeout\":-2,"
              "\"vibrations\":0,\"openedUrls\":[],\"quitRequested\":true,\"timeScale\":1,"
              "\"network\":\"lan\"}");
    EXPECT_EQ(Answer("frames 5"), "ok");
    EXPECT_TRUE(driver_.finished());
}

TEST_F(PlaceholderSceneTest, TapsTheQuitButtonByName) {
    EXPECT_EQ(Answer("tap OnClick_Quit"), "ok");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(PlaceholderSceneTest, ScreenshotsGoToTheDataFolder) {
    // The folder shots does not exist yet, so the command has to create it. The answer gives the
    // full path as a JSON string.
    EXPECT_EQ(Answer("screenshot shots/start.png"),
              "ok " + ValueFormat::Text((data_ / "shots/start.png").string()));
    // The size bound rules out an empty file or a bare header.
    EXPECT_GT(std::filesystem::file_size(data_ / "shots/start.png"), 1000u);
}

TEST_F(PlaceholderSceneTest, ScreenshotsAreOnlyPngFilesAndNeverWriteThroughALink) {
    // Known contents, read back at the end to show that neither the refused names nor the link
    // changed them.
    std::ofstream(data_ / "profile.db") << "the player's progress";
    // The names fail in different ways: another ending, .png in the middle, .png with nothing
    // before it, and no ending at all.
    for (const char* name :
         {"profile.db", "/dev/full", "kage.log", "GameState.Gd", "shot.png.db", ".png", "shot"}) {
        EXPECT_EQ(
            Answer(std::string("screenshot ") + name),
            "error: screenshot needs a file name ending in .png, not " + ValueFormat::Text(name));
    }
    // The link's own name ends in .png and passes the name check. The write must replace the link
    // with a regular file; writing through it would overwrite the profile.
    std::filesystem::create_symlink(data_ / "profile.db", data_ / "link.png");
    EXPECT_EQ(Answer("screenshot link.png"),
              "ok " + ValueFormat::Text((data_ / "link.png").string()));
    EXPECT_FALSE(std::filesystem::is_symlink(data_ / "link.png"));
    EXPECT_GT(std::filesystem::file_size(data_ / "link.png"), 1000u);
    // The ending is compared without regard to case.
    EXPECT_EQ(Answer("screenshot SHOT.PNG").rfind("ok ", 0), 0u);

    std::ifstream kept(data_ / "profile.db");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the player's progress");
}

TEST_F(PlaceholderSceneTest, AScreenshotThatCannotBeWrittenIsAnError) {
    // Two ways to fail: the target is already a directory, and the parent folder is really a
    // regular file.
    std::filesystem::create_directory(data_ / "folder.png");
    std::ofstream(data_ / "file") << "x";
    for (const char* name : {"folder.png", "file/shot.png"}) {
        EXPECT_EQ(Answer(std::string("screenshot ") + name),
                  "error: cannot write the screenshot " + (data_ / name).string());
    }
    // A failed write must also take away its temporary file, which would carry .tmp- in its name.
    for (const auto& entry : std::filesystem::directory_iterator(data_.path())) {
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace kage
