/*
 * Checks how text is prepared for a message: put in quotes, control characters escaped, invalid
 * bytes replaced, and long input cut with dots after the closing quote.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/MessageText.h"

namespace kage::platform {
namespace {

TEST(MessageTextTest, QuotesEscapesAndCutsAtACharacterBoundary) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string shown;
    };
    const Case cases[] = {
        {"GameState.Gd", 80, R"("GameState.Gd")"},
        {"two\nlines\x1b[2J", 80, R"("two\nlines\u001b[2J")"},
        {"abcdef", 4, R"("abcd"...)"},
        // é is two bytes: a cut through it keeps the whole letter out.
        {"ab\xC3\xA9z", 3, R"("ab"...)"},
        {"ab\xC3\xA9z", 4, "\"ab\xC3\xA9\"..."},
        {"bad \xFF byte", 80, "\"bad \xEF\xBF\xBD byte\""},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageText(c.text, c.max), c.shown) << c.text;
    // The 5 extra bytes are the two quotes and the three dots.
    EXPECT_EQ(MessageText(std::string(1'000'000, 'k')).size(), kMessageTextBytes + 5);
    // This path has 1 + 200 + 13 = 214 bytes and must come through whole.
    const std::string deep = "/" + std::string(200, 'd') + "/GameState.Gd";
    EXPECT_EQ(MessagePath(deep), "\"" + deep + "\"");
    EXPECT_EQ(MessagePath(std::string(1'000'000, 'p')).size(), kMessagePathBytes + 5);
}

}  // namespace
}  // namespace kage::platform
