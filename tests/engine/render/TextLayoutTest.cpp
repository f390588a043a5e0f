#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace kage {
namespace {

const int kDejaVu = FontLibrary::FaceOf("DejaVu Sans");
const int kArabic = FontLibrary::FaceOf("Noto Sans Arabic");
const int kLohit = FontLibrary::FaceOf("Lohit Devanagari");
const int kCjk = FontLibrary::FaceOf("WenQuanYi Micro Hei");
const int kEmoji = FontLibrary::FaceOf("Noto Color Emoji");

struct RunCase {
    const char* text;
    const char* family;
    std::vector<FontRun> runs;
};

TEST(TextLayoutTest, EachRunOfOneScriptTakesTheFirstFaceThatHasItWhole) {
    const std::vector<RunCase> cases = {
        // Latin keeps its face beside Chinese, whichever comes first; spaces go with the run
        // before them.
        {"Ninja 忍者", "", {{kDejaVu, "Ninja "}, {kCjk, "忍者"}}},
        {"忍者 Ninja", "", {{kCjk, "忍者 "}, {kDejaVu, "Ninja"}}},
        {"नमस्ते Ninja", "", {{kLohit, "नमस्ते "}, {kDejaVu, "Ninja"}}},
        {"e\u0301t\u00e9 42", "", {{kDejaVu, "e\u0301t\u00e9 42"}}},
        // Shaped Arabic the first face has whole stays in it; Urdu's goaf forms (U+FBA7,
        // U+FBA8) are missing there, so the whole word moves to a face that has them.
        {"\uFEE1\uFEFC\uFEB3", "", {{kDejaVu, "\uFEE1\uFEFC\uFEB3"}}},
        {"\uFBA7\uFEE8\uFBA8 Go", "", {{kArabic, "\uFBA7\uFEE8\uFBA8 "}, {kDejaVu, "Go"}}},
        // Emoji in colour, even where the first face has a plain drawing of them; the spaces
        // after an emoji go with what follows. Symbols the menus use as icons stay plain.
        {"A😀 B", "", {{kDejaVu, "A"}, {kEmoji, "😀"}, {kDejaVu, " B"}}},
        {"🥷👍🏽", "", {{kEmoji, "🥷👍🏽"}}},
        {"\u2764\uFE0F \u261A", "", {{kEmoji, "\u2764\uFE0F"}, {kDejaVu, " \u261A"}}},
        // A glyph no face has is drawn as the replacement character, never as a box.
        {"A\U00010000B", "", {{kDejaVu, "A\uFFFDB"}}},
        // A chosen face is tried first, for as far as it reaches.
        {"Play खेल", "Lohit Devanagari", {{kLohit, "Play खेल"}}},
        {"Play 忍", "Lohit Devanagari", {{kLohit, "Play "}, {kCjk, "忍"}}},
    };
    for (const RunCase& c : cases) {
        EXPECT_EQ(FontLibrary::Runs(c.text, c.family), c.runs) << c.text;
    }
}

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < block.lines.size(); ++i) lines.push_back(block.LineText(i));
    return lines;
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextLayoutTest, LinesBreakBetweenWordsAndIdeographsOnly) {
    const std::vector<WrapCase> cases = {
        {"Defeat every guard before the bell rings",
         200,
         {"Defeat every", "guard before", "the bell rings"}},
        {"Go\n\nnow", 200, {"Go", "", "now"}},
        {"忍者の道を行く", 80, {"忍者の", "道を行", "く"}},
        {"Kuro 忍者の道", 120, {"Kuro 忍者", "の道"}},
        // Right-to-left text comes in visual order: the words read first are on the right, so
        // they fill the first line.
        {"זחט דהו אבג", 70, {"אבג", "דהו", "זחט"}},
        {"זחט דהו אבג", 120, {"דהו אבג", "זחט"}},
    };
    for (const WrapCase& c : cases) {
        const TextBlock block = TextLayout::Lay(c.text, {24}, c.width);
        EXPECT_EQ(Lines(block), c.lines) << c.text;
        EXPECT_EQ(block.pixelSize, 24) << c.text;
        EXPECT_LE(block.Width(), c.width) << c.text;
        EXPECT_EQ(block.Height(), block.lineHeight * static_cast<float>(c.lines.size()));
    }
    // Greedy: no line could have taken the next line's first word.
    const TextBlock block = TextLayout::Lay(cases[0].text, {24}, cases[0].width);
    for (size_t i = 0; i + 1 < block.lines.size(); ++i) {
        const std::string next = block.LineText(i + 1);
        const std::string longer = block.LineText(i) + " " + next.substr(0, next.find(' '));
        EXPECT_GT(TextLayout::Measure(kDejaVu, longer, 24, false), cases[0].width) << longer;
    }
}

TEST(TextLayoutTest, AWordWiderThanTheBoxShrinksTheTextInsteadOfBeingCut) {
    for (const char* word : {"EMPFINDLICHKEIT", "ЧУВСТВИТЕЛЬНОСТЬ"}) {
        const TextBlock block = TextLayout::Lay(word, {28, true}, 150);
        EXPECT_EQ(Lines(block), std::vector<std::string>{word});
        EXPECT_LT(block.pixelSize, 28) << word;
        EXPECT_LE(block.Width(), 150) << word;
        // As large as fits: one pixel more would not.
        EXPECT_GT(TextLayout::Lay(word, {block.pixelSize + 1, true}, 0).Width(), 150) << word;
    }
    // The whole label shrinks with its widest word, which keeps a line of its own.
    const TextBlock mixed = TextLayout::Lay("DIE EMPFINDLICHKEIT IST", {28, true}, 150);
    EXPECT_EQ(Lines(mixed), (std::vector<std::string>{"DIE", "EMPFINDLICHKEIT", "IST"}));
    EXPECT_LT(mixed.pixelSize, 28);
    // Below the smallest size nothing shrinks further; the word still stays whole.
    for (int size : {TextLayout::kMinPixelSize, 3}) {
        const TextBlock tiny = TextLayout::Lay("EMPFINDLICHKEIT", {size}, 10);
        EXPECT_EQ(tiny.pixelSize, size);
        EXPECT_EQ(Lines(tiny), std::vector<std::string>{"EMPFINDLICHKEIT"});
    }
}

struct LineCase {
    const char* text;
    float width;
    bool shrinks;
    const char* shown;  // nullptr: the text itself
};

TEST(TextLayoutTest, ASingleLineShrinksToFitThenEndsWithAnEllipsis) {
    const char* longName =
        "Shadow Ninja of the Eastern Mountains who never sleeps at all, not once";
    const std::vector<LineCase> cases = {
        {"Kuro", 420, false, nullptr},
        {"Shadow Ninja Kuro", 200, true, nullptr},
        {"First line\nsecond", 420, false, "First line second"},
        {longName, 420, true, "Shadow Ninja of the Eastern Mountains w…"},
        // A right-to-left line loses its end on the left, where it is read last.
        {"זחט דהו אבג זחט דהו אבג זחט דהו אבג זחט דהו אבג", 120, true, "…זחט דהו אבג"},
    };
    const int floor = 17;  // 28 × kMinShrink, rounded up
    for (const LineCase& c : cases) {
        const TextBlock block =
            TextLayout::Lay(c.text, {28, true, {}, TextOverflow::SingleLine}, c.width);
        ASSERT_EQ(block.lines.size(), 1U) << c.text;
        EXPECT_EQ(block.LineText(0), c.shown ? c.shown : c.text) << c.text;
        EXPECT_LE(block.Width(), c.width) << c.text;
        if (c.shrinks) {
            EXPECT_LT(block.pixelSize, 28) << c.text;
            EXPECT_GE(block.pixelSize, floor) << c.text;
        } else {
            EXPECT_EQ(block.pixelSize, 28) << c.text;
        }
    }
}

TEST(TextLayoutTest, ATwoLineCaptionShrinksUntilItTakesTwoLines) {
    const TextStyle caption{16, true, {}, TextOverflow::TwoLines};
    // Two lines or fewer: wrapped as Wrap does, at its own size.
    for (const char* text : {"OAK CLUB", "STORM CLEAVER"}) {
        const TextBlock block = TextLayout::Lay(text, caption, 148);
        EXPECT_EQ(block.pixelSize, 16) << text;
        EXPECT_EQ(Lines(block), Lines(TextLayout::Lay(text, {16, true}, 148))) << text;
    }
    // Three lines at its size: as large as takes two, the words whole.
    const char* text = "GARROTE CON AROS DE HIERRO";
    ASSERT_EQ(TextLayout::Lay(text, {16, true}, 148).lines.size(), 3U);
    const TextBlock block = TextLayout::Lay(text, caption, 148);
    EXPECT_EQ(block.lines.size(), 2U);
    EXPECT_LT(block.pixelSize, 16);
    EXPECT_EQ(TextLayout::Lay(text, {block.pixelSize + 1, true}, 148).lines.size(), 3U);
    EXPECT_EQ(block.LineText(0) + " " + block.LineText(1), text);
    // It stops at the one-line floor and then runs on, uncut.
    const TextBlock narrow = TextLayout::Lay(text, caption, 60);
    EXPECT_EQ(narrow.pixelSize, 10);  // 16 × kMinShrink, rounded up
    EXPECT_GT(narrow.lines.size(), 2U);
}

}  // namespace
}  // namespace kage
