/*
 * Pins down how CommandLine::Parse cuts one line into words, covering comments, quotes, escapes
 * and malformed quotes. Tables of cases drive the two parameterized suites, while the plain tests
 * cover Rest and Raw, which give the line from a word onwards. A bad quote does not fail the whole
 * parse: its error stays on that word, where the tests read it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kage/CommandLine.h"

namespace kage {
namespace {

// Gathers the words in one vector, so a single comparison checks both their number and their text.
std::vector<std::string> Words(const CommandLine& line) {
    std::vector<std::string> words;
    for (size_t i = 0; i < line.size(); ++i) words.push_back(line.word(i));
    return words;
}

struct SplitCase {
    const char* line;
    std::vector<std::string> words;
};

class CommandLineSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, GivesTheWords) {
    const auto& c = GetParam();
    CommandLine line = CommandLine::Parse(c.line);
    EXPECT_EQ(Words(line), c.words);
    for (size_t i = 0; i < line.size(); ++i) EXPECT_EQ(line.error(i), "") << i;
}

// A trailing carriage return is dropped like a blank, even right after a closing quote. A pair of
// quotes with nothing between them still counts as a word, whereas a blank line has none.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineSplit,
    ::testing::Values(SplitCase{"", {}}, SplitCase{"   \t ", {}}, SplitCase{"# a comment", {}},
                      SplitCase{"  # indented comment", {}}, SplitCase{"wait 0.5", {"wait", "0.5"}},
                      SplitCase{"  tap \t OnClick_Play  ", {"tap", "OnClick_Play"}},
                      SplitCase{"frames 10 # then look", {"frames", "10"}},
                      // A '#' inside a word is part of it.
                      SplitCase{"type field C#7", {"type", "field", "C#7"}},
                      SplitCase{"axis \"Mouse X\" 0.5 3", {"axis", "Mouse X", "0.5", "3"}},
                      SplitCase{R"(type f "say \"hi\" # not a comment")",
                                {"type", "f", "say \"hi\" # not a comment"}},
                      SplitCase{R"(type f "\u00e9\\")", {"type", "f", "é\\"}},
                      SplitCase{"type f \"\"", {"type", "f", ""}}, SplitCase{"scene\r", {"scene"}},
                      SplitCase{"pref get \"a b\"\r", {"pref", "get", "a b"}}));

TEST(CommandLine, MarksOnlyRealQuotedStrings) {
    CommandLine line = CommandLine::Parse(R"(text "a" b"c")");
    EXPECT_TRUE(line.quoted(1));
    // This word starts with a letter, so its quotes are ordinary characters and stay in the text.
    EXPECT_FALSE(line.quoted(2));
    EXPECT_EQ(line.word(2), "b\"c\"");
}

struct MalformedCase {
    const char* line;
    std::string word;   // the malformed word as written
    std::string error;  // the start of its error
};

class CommandLineMalformed : public ::testing::TestWithParam<MalformedCase> {};

// A bad quoted word carries its error, and the words after it are still read.
TEST_P(CommandLineMalformed, KeepsTheErrorOnTheWord) {
    const auto& c = GetParam();
    CommandLine line = CommandLine::Parse(c.line);
    // Stops the test here if word 1 is absent, since the checks below index it.
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(line.word(1), c.word);
    EXPECT_FALSE(line.quoted(1));
    // Searching backwards from position 0 can match only there, which makes this a prefix check.
    EXPECT_EQ(line.error(1).rfind(c.error, 0), 0u) << line.error(1);
    EXPECT_FALSE(line.Rest(1));
}

// In the second case the backslash escapes the inner quote, so the string never closes and the
// word runs to the end of the line. In the third the string closes before the b, and the word
// takes in the b up to the next blank.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineMalformed,
    ::testing::Values(MalformedCase{"text \"open end", "\"open end", "unterminated quoted string"},
                      MalformedCase{R"(text "a\"b)", R"("a\"b)", "unterminated quoted string"},
                      MalformedCase{"text \"a\"b c", "\"a\"b", "a quoted string must be followed"},
                      MalformedCase{R"(text "bad \q" c)", R"("bad \q")", "bad quoted string"}));

TEST(CommandLine, RestIsTheLineAsWrittenOrTheDecodedQuote) {
    CommandLine line = CommandLine::Parse("type nameField  Shadow   Ninja  # not typed");
    ASSERT_TRUE(line.Rest(2));
    // Runs of spaces inside the text survive; the blanks before it and before the comment do not.
    EXPECT_EQ(line.Rest(2).value(), "Shadow   Ninja");

    CommandLine quoted = CommandLine::Parse(R"(type nameField "  padded # kept  ")");
    ASSERT_TRUE(quoted.Rest(2));
    EXPECT_EQ(quoted.Rest(2).value(), "  padded # kept  ");

    // A quoted text with more after it is a mistake, not a text that happens to hold quotes.
    EXPECT_FALSE(CommandLine::Parse(R"(type f "one" two)").Rest(2));
    // An unquoted text may hold quotes further on.
    EXPECT_EQ(CommandLine::Parse(R"(type f say "hi")").Rest(2).value(), R"(say "hi")");
}

TEST(CommandLine, RawKeepsQuotesAndMalformedWords) {
    CommandLine line = CommandLine::Parse(R"(expectpart "network":"offline" # note)");
    // The first string is followed by a colon instead of a blank, which makes the word malformed.
    // Raw returns it as typed all the same, without the comment.
    EXPECT_EQ(line.Raw(1), R"("network":"offline")");
    EXPECT_EQ(CommandLine::Parse(R"(expect "Kage")").Raw(1), R"("Kage")");
}

}  // namespace
}  // namespace kage
