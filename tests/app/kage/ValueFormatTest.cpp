/*
 * Fixes the exact text that ValueFormat gives for floats, strings, stored values and JSON
 * documents. Numbers take the shortest form that reads back as the same float, and the stored and
 * JSON forms follow the same rule, so one value looks alike wherever it is printed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/kage/ValueFormat.h"

namespace kage {
namespace {

struct NumberCase {
    float value;
    const char* text;
};

class ValueFormatNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ValueFormatNumber, IsShortestExact) {
    EXPECT_EQ(ValueFormat::Number(GetParam().value), GetParam().text);
}

// The table covers the edges: one third needs eight digits to read back, negative zero loses its
// sign, 16777216 is still written out while 1e20 takes an exponent, and the largest float stays
// finite.
INSTANTIATE_TEST_SUITE_P(
    Floats, ValueFormatNumber,
    ::testing::Values(NumberCase{0.05f, "0.05"}, NumberCase{1.5f, "1.5"}, NumberCase{100.0f, "100"},
                      NumberCase{-3.0f, "-3"}, NumberCase{0.0f, "0"}, NumberCase{-0.0f, "0"},
                      NumberCase{0.1f, "0.1"}, NumberCase{1.0f / 3.0f, "0.33333334"},
                      NumberCase{16777216.0f, "16777216"}, NumberCase{1e20f, "1e+20"},
                      NumberCase{1e-7f, "1e-07"},
                      NumberCase{std::numeric_limits<float>::max(), "3.4028235e+38"}));

TEST(ValueFormat, ShortestFormReadsBackAsTheSameFloat) {
    for (float value : {0.7f, 123.456f, 1e-30f, 9.999999e8f, -2.5e-3f}) {
        // Exact equality is meant here: a single lost digit could give a neighbouring float.
        EXPECT_EQ(std::stof(ValueFormat::Number(value)), value) << ValueFormat::Number(value);
    }
}

TEST(ValueFormat, TextsAreJsonStringsWithUtf8Kept) {
    EXPECT_EQ(ValueFormat::Text("Welcome!"), "\"Welcome!\"");
    EXPECT_EQ(ValueFormat::Text("Ninja é 忍者"), "\"Ninja é 忍者\"");
    // Quotes, backslash and newline come out escaped, so a text with line breaks still fits on one
    // line.
    EXPECT_EQ(ValueFormat::Text("say \"hi\"\\\n"), R"("say \"hi\"\\\n")");
    EXPECT_EQ(ValueFormat::Text(""), "\"\"");
    // A byte that is not UTF-8 must not break the answer line.
    EXPECT_EQ(ValueFormat::Text("a\xff"
                                "b"),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(ValueFormat, StoredValuesCarryTheirType) {
    using platform::StoredValue;
    EXPECT_EQ(ValueFormat::Stored(StoredValue::FromInt(3)), "int 3");
    // The smallest int is written as a difference because 2147483648 does not fit an int before
    // the minus is applied.
    EXPECT_EQ(ValueFormat::Stored(StoredValue::FromInt(-2147483647 - 1)), "int -2147483648");
    EXPECT_EQ(ValueFormat::Stored(StoredValue::FromFloat(1.5f)), "float 1.5");
    // A whole float prints without a point, so only the word in front tells it from an int.
    EXPECT_EQ(ValueFormat::Stored(StoredValue::FromFloat(2.0f)), "float 2");
    EXPECT_EQ(ValueFormat::Stored(StoredValue::FromString("Ninja")), "string \"Ninja\"");
    EXPECT_EQ(ValueFormat::Stored(std::nullopt), "absent");
}

TEST(ValueFormat, JsonNumbersPrintInTheShortestFormToo) {
    // ordered_json keeps the keys in the order given, which allows the whole text to be compared.
    // Infinity has no JSON number and becomes null.
    nlohmann::ordered_json document = {
        {"volume", ValueFormat::JsonNumber(0.05f)},
        {"scale", ValueFormat::JsonNumber(1.0f)},
        {"count", ValueFormat::JsonNumber(-16777216.0f)},
        {"none", ValueFormat::JsonNumber(std::numeric_limits<float>::infinity())}};
    EXPECT_EQ(ValueFormat::Json(document),
              R"({"volume":0.05,"scale":1,"count":-16777216,"none":null})");
}

}  // namespace
}  // namespace kage
