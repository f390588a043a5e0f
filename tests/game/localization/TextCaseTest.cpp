#include <gtest/gtest.h>

#include <vector>

#include "game/localization/TextCase.h"

namespace kage {
namespace {

struct CaseRow {
    const char* text;
    const char* lower;
    const char* upper;
};

// Root-locale rules: a language locale (Greek, Turkish) would map some of these differently.
TEST(TextCaseTest, MapsEveryScriptOfTheDatabase) {
    const std::vector<CaseRow> rows = {
        {"Пуск Игры", "пуск игры", "ПУСК ИГРЫ"},
        {"ΟΔΌΣ", "οδός", "ΟΔΌΣ"},  // final sigma; the accent stays
        {"Σοφός", "σοφός", "ΣΟΦΌΣ"},
        {"İstanbul", "i̇stanbul", "İSTANBUL"},  // dotted capital I keeps its dot as a mark
        {"ısparta", "ısparta", "ISPARTA"},     // dotless i upper-cases to I
        {"istanbul", "istanbul", "ISTANBUL"},  // and dotted i to I, not İ
        {"École Ça Ñu", "école ça ñu", "ÉCOLE ÇA ÑU"},
        {"Straße", "straße", "STRASSE"},
        {"12345", "12345", "12345"},
        {"开始游戏 ١٢", "开始游戏 ١٢", "开始游戏 ١٢"},
        {"", "", ""},
        {"\xff\xfe"
         "Ab",
         "\xff\xfe"
         "Ab",
         "\xff\xfe"
         "Ab"},  // not UTF-8: left alone
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ToLowerCase(row.text), row.lower) << row.text;
        EXPECT_EQ(ToUpperCase(row.text), row.upper) << row.text;
    }
}

}  // namespace
}  // namespace kage
