/*
 * Writes files with AtomicFile::Replace in a fresh temporary folder and reads them back with
 * ReadAll. Besides the contents, the tests list the folder, since a replacement must leave no
 * helper file behind whether it succeeds or fails.
 */
#include <gtest/gtest.h>

#include "platform/files/AtomicFile.h"
#include "tests/platform/TempFolder.h"

namespace kage::platform {
namespace {

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, ReplaceCreatesThenOverwritesAndLeavesNoTemporary) {
    test::TempFolder folder;
    const std::filesystem::path file = folder / "GameState.Gd";
    // Zero bytes at the start and inside show that the length counts, not a terminator.
    const std::vector<uint8_t> first = {0x00, 0x01, 0xFF, 0x00, 0x0B};
    ASSERT_TRUE(AtomicFile::Replace(file, first));
    EXPECT_EQ(AtomicFile::ReadAll(file), first);

    ASSERT_TRUE(AtomicFile::Replace(file, std::string_view("{\"event\":1}\n")));
    const std::string text = "{\"event\":1}\n";
    EXPECT_EQ(AtomicFile::ReadAll(file), std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"GameState.Gd"});
}

TEST(AtomicFileTest, ReadAllTellsAnEmptyFileFromAMissingOne) {
    test::TempFolder folder;
    ASSERT_TRUE(AtomicFile::Replace(folder / "empty", std::string_view()));
    // An empty file gives a vector without elements, and a missing one gives no vector at all.
    EXPECT_EQ(AtomicFile::ReadAll(folder / "empty"), std::vector<uint8_t>());
    EXPECT_EQ(AtomicFile::ReadAll(folder / "missing"), std::nullopt);
}

TEST(AtomicFileTest, ReadAllReadsFilesLargerThanOneBuffer) {
    test::TempFolder folder;
    std::vector<uint8_t> bytes(100'000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The value wraps at 256: i = 37 gives 259, stored as 3. Neighbouring bytes differ, so
        // shifted data would show.
        bytes[i] = static_cast<uint8_t>(i * 7);
    }
    ASSERT_TRUE(AtomicFile::Replace(folder / "big", bytes));
    EXPECT_EQ(AtomicFile::ReadAll(folder / "big"), bytes);
}

TEST(AtomicFileTest, FailedReplaceLeavesTheTargetAndNoTemporary) {
    test::TempFolder folder;
    // A folder in the way cannot be renamed over.
    std::filesystem::create_directories(folder / "target" / "inside");
    auto result = AtomicFile::Replace(folder / "target", std::string_view("data"));
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("target"), std::string::npos) << result.error();
    // The folder in the way must survive with its contents.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "target" / "inside"));
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"target"});

    // Replace does not create the parent folder, and the listing below confirms that it left none.
    EXPECT_FALSE(AtomicFile::Replace(folder / "missing" / "file", std::string_view("data")));
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"target"});
}

}  // namespace
}  // namespace kage::platform
