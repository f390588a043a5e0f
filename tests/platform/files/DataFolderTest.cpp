/*
 * Resolves the data folder for four combinations of explicit override and XDG_DATA_HOME, with HOME
 * pointing into a temporary folder, and expects each result to exist as a directory. The cases
 * share the process environment, so each sets or clears XDG_DATA_HOME before it resolves.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/files/DataFolder.h"
#include "tests/platform/TempFolder.h"

namespace kage::platform {
namespace {

void SetOrClear(const char* name, const std::string& value) {
    if (value.empty()) {
        unsetenv(name);
    } else {
        setenv(name, value.c_str(), 1);
    }
}

TEST(DataFolderTest, ResolvesOverrideThenXdgThenHomeAndCreatesTheFolder) {
    test::TempFolder root;
    const std::string home = (root / "home").string();
    const std::string xdg = (root / "xdg").string();
    struct Case {
        std::optional<std::filesystem::path> override;
        std::string xdgDataHome;
        std::string expected;
    };
    // An override is used as it is, without "/kage" added. A relative XDG_DATA_HOME counts as
    // absent, like an empty one.
    const Case cases[] = {
        {root / "cli", xdg, (root / "cli").string()},
        {std::nullopt, xdg, xdg + "/kage"},
        {std::nullopt, "relative/xdg", home + "/.local/share/kage"},
        {std::nullopt, "", home + "/.local/share/kage"},
    };
    setenv("HOME", home.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME=" + c.xdgDataHome);
        SetOrClear("XDG_DATA_HOME", c.xdgDataHome);
        const std::filesystem::path folder = DataFolder::Resolve(c.override);
        EXPECT_EQ(folder, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
}

}  // namespace
}  // namespace kage::platform
