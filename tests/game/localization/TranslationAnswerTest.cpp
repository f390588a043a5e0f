/*
 * Checks the two pure ends of a translation request without a server: reading the text out of an
 * answer body, and building the URL that asks for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/localization/TranslationAnswer.h"
#include "game/localization/TranslationQuery.h"

namespace kage {
namespace {

struct AnswerRow {
    std::string body;
    std::string expected;  // the text, or a part of the error
    // Rows that should succeed leave this out; failing rows set it to false and put the error in
    // expected.
    bool ok = true;
};

TEST(TranslationAnswerTest, ReadsTheFirstSegmentOnly) {
    const std::string notJson = "unreadable answer: not JSON";
    const std::string noText = "unreadable answer: no text at [0][0][0]";
    // Parsing comes first, so a cut-off body or a lone UTF-8 lead byte counts as not JSON. A body
    // that parses must then hold a string at [0][0][0]; an object with the key "0" does not pass
    // for an array.
    const std::vector<AnswerRow> rows = {
        {R"([[["Spielen","play",null,null,10]],null,"en"])", "Spielen"},
        {R"([[["Erster Satz. ","First sentence. "],["Zweiter.","Second."]],null,"en"])",
         "Erster Satz. "},
        {R"([[["\u0627\u0644\u0639\u0628"]]])", "العب"},
        {R"([[[""]]])", ""},
        {"[[[7]]]", noText, false},
        {"[[]]", noText, false},
        {"[]", noText, false},
        {R"({"0": [[["x"]]]})", noText, false},
        {"\"Spielen\"", noText, false},
        {"[[[\"x\"]]", notJson, false},
        {"", notJson, false},
        {"[[[\"caf\xC3\"]]]", notJson, false},
    };
    for (const auto& row : rows) {
        const auto read = ReadTranslationAnswer(row.body);
        EXPECT_EQ(bool(read), row.ok) << row.body;
        EXPECT_EQ(row.ok ? read.value() : read.error(), row.expected) << row.body;
    }
}

TEST(TranslationAnswerTest, DropsControlCharactersAndRefusesAnOverlongText) {
    // U+0085 takes two bytes in UTF-8, so dropping it whole requires cleaning by character rather
    // than by byte.
    const auto cleaned = ReadTranslationAnswer(R"([[["Spi\u0000el\n\u001b[31men\u007f\u0085!"]]])");
    ASSERT_TRUE(cleaned) << cleaned.error();
    EXPECT_EQ(cleaned.value(), "Spiel[31men!");

    const auto Answer = [](const std::string& text) { return "[[[\"" + text + "\"]]]"; };
    const std::string longest(kMaxTranslationBytes, 'a');
    EXPECT_EQ(ReadTranslationAnswer(Answer(longest)).value(), longest);
    // The escaped newline decodes to a 1025th character but is dropped before the length is
    // checked, so 1024 remain.
    EXPECT_EQ(ReadTranslationAnswer(Answer(longest + "\\n")).value(), longest)
        << "the limit counts what is kept";
    EXPECT_EQ(ReadTranslationAnswer(Answer(longest + "a")).error(),
              "translation longer than 1024 bytes");
}

TEST(TranslationQueryTest, PutsTheKeysInOrderAndEscapesTheWord) {
    // The space, '&' and '=' are escaped, so "&sl=x" stays inside q and cannot replace the source
    // language. The enum's zh_CN is sent as "zh-CN".
    EXPECT_EQ(TranslationUrl("https://translate.invalid", LanguageCodes::en, LanguageCodes::zh_CN,
                             "a b&sl=x"),
              "https://translate.invalid/translate_a/single?client=gtx&sl=en&tl=zh-CN&dt=t&q="
              "a%20b%26sl%3Dx");
    // Escaping works on UTF-8 bytes: "ñ" is C3 B1 and becomes two escapes.
    EXPECT_EQ(TranslationUrl("h", LanguageCodes::pt_BR, LanguageCodes::ar, "ñ"),
              "h/translate_a/single?client=gtx&sl=pt-BR&tl=ar&dt=t&q=%C3%B1");
}

}  // namespace
}  // namespace kage
