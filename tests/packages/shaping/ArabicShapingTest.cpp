#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "packages/shaping/ArabicShaping.h"

namespace kage {
namespace {

std::u32string CodePoints(const std::string& utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::u32string points;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        points.push_back(static_cast<char32_t>(text.char32At(i)));
    }
    return points;
}

struct ShapedCase {
    const char* logical;
    std::u32string visual;
};

// Joined forms, read left to right: the last letter comes first.
TEST(ArabicShapingTest, GivesJoinedFormsInVisualOrder) {
    const std::vector<ShapedCase> cases = {
        // meem isolated, lam-alef final ligature, seen initial
        {"سلام", U"\uFEE1\uFEFC\uFEB3"},
        // Urdu: noon ghunna final, farsi yeh medial, lam medial, yeh medial, do-chashmee heh
        // medial, keheh initial
        {"کھیلیں", U"\uFB9F\uFBFF\uFEE0\uFBFF\uFBAD\uFB90"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePoints(ShapeArabic(c.logical)), c.visual) << c.logical;
}

TEST(ArabicShapingTest, DropsTashkeelAndWritesArabicIndicDigits) {
    const std::u32string shaped = CodePoints(ShapeArabic("المُهِمَّة 12"));
    bool letters = false;
    for (const char32_t c : shaped) {
        EXPECT_FALSE(c >= 0x064B && c <= 0x0652)
            << "tashkeel U+" << std::hex << static_cast<uint32_t>(c);
        EXPECT_FALSE(c >= U'0' && c <= U'9') << "a European digit is left";
        letters = letters || (c >= 0xFB50 && c <= 0xFEFF);
    }
    EXPECT_TRUE(letters);
    // Digits keep their left-to-right order inside the right-to-left line.
    EXPECT_NE(shaped.find(U"\u0661\u0662"), std::u32string::npos);
}

TEST(ArabicShapingTest, KeepsALatinRunReadable) {
    const std::string shaped = ShapeArabic("مرحبا Ninja");
    EXPECT_EQ(shaped.rfind("Ninja ", 0), 0U) << shaped;
}

TEST(ArabicShapingTest, LeavesTextWithoutArabicOrNotUtf8Alone) {
    for (const std::string text : {"abc def", "", "\xff\xfe broken"}) {
        EXPECT_EQ(ShapeArabic(text), text);
    }
}

// Typed text: shaped only when it holds Arabic-script letters, so a Latin name keeps its digits.
TEST(ArabicShapingTest, ShapesTypedTextOnlyWhenItHoldsArabicLetters) {
    for (const std::string text : {"Ninja42", "忍者 7", "\xff broken"}) {
        EXPECT_EQ(ShapeIfArabic(text), text);
    }
    for (const std::string text : {"نينجا الظل", "Ali علي 7", "کھیلیں"}) {
        EXPECT_EQ(ShapeIfArabic(text), ShapeArabic(text));
        EXPECT_NE(ShapeIfArabic(text), text);
    }
}

}  // namespace
}  // namespace kage
