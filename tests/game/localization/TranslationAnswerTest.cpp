#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/localization/TranslationAnswer.h"
#include "game/localization/TranslationQuery.h"

namespace kage {
namespace {

struct AnswerRow {
    const char* body;
    std::optional<std::string> text;
};

TEST(TranslationAnswerTest, ReadsTheFirstSegmentOnly) {
    const std::vector<AnswerRow> rows = {
        {R"([[["Spielen","play",null,null,10]],null,"en"])", "Spielen"},
        {R"([[["Erster Satz. ","First sentence. "],["Zweiter.","Second."]],null,"en"])",
         "Erster Satz. "},
        {R"([[["\u0627\u0644\u0639\u0628"]]])", "العب"},
        {R"([[[""]]])", ""},
        {"[[[7]]]", std::nullopt},
        {"[[]]", std::nullopt},
        {"[]", std::nullopt},
        {R"({"0": [[["x"]]]})", std::nullopt},
        {"\"Spielen\"", std::nullopt},
        {"[[[\"x\"]]", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ReadTranslationAnswer(row.body), row.text) << row.body;
}

TEST(TranslationQueryTest, PutsTheKeysInOrderAndEscapesTheWord) {
    EXPECT_EQ(TranslationUrl("https://translate.invalid", LanguageCodes::en, LanguageCodes::zh_CN,
                             "a b&sl=x"),
              "https://translate.invalid/translate_a/single?client=gtx&sl=en&tl=zh-CN&dt=t&q="
              "a%20b%26sl%3Dx");
    EXPECT_EQ(TranslationUrl("h", LanguageCodes::pt_BR, LanguageCodes::ar, "ñ"),
              "h/translate_a/single?client=gtx&sl=pt-BR&tl=ar&dt=t&q=%C3%B1");
}

}  // namespace
}  // namespace kage
