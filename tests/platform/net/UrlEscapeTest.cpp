/*
 * Checks UrlEscape byte by byte: letters, digits and `-_.~` stay, and the other bytes tested
 * become `%` plus two upper-case hex digits, so a space is %20 and not `+`.
 */
#include <gtest/gtest.h>

#include "platform/net/UrlEscape.h"

namespace kage::platform {
namespace {

TEST(UrlEscapeTest, EncodesEveryByteButTheUnreservedOnes) {
    // The last row passes its length, because a plain literal would end at the zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"Hello world", "Hello%20world"},
        {"a&b=c", "a%26b%3Dc"},
        {"+/?#%", "%2B%2F%3F%23%25"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "%E6%97%A5%E6%9C%AC"},
        {std::string("\0\xFF", 2), "%00%FF"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(UrlEscape(text), escaped);
    }
}

}  // namespace
}  // namespace kage::platform
