/*
 * Tests NrbfReader with three kinds of input: streams made by NrbfWriter, which must read back
 * equal; streams spelled out by hand, for string references the tests want to place themselves;
 * and damaged streams, which must give an error with a text. The handmade ones are built front to
 * back: StringClassUpToValues() writes everything before the first value, then the test appends
 * the values and, for a complete stream, the closing 0x0B.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace kage::platform {
namespace {

// Little helpers to spell streams out byte by byte.
void Append(std::vector<uint8_t>& out, std::initializer_list<uint8_t> bytes) {
    out.insert(out.end(), bytes);
}

void AppendInt32(std::vector<uint8_t>& out, int32_t value) {
    // Lowest byte first, so 2 becomes 02 00 00 00. Going through uint32_t makes the shift work on
    // the plain bit pattern, and -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
}

void AppendString(std::vector<uint8_t>& out, std::string_view text) {
    // Writes the length as one byte, which is right only up to 127. From 128 on, the format needs
    // a second seven-bit group.
    out.push_back(static_cast<uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Header, library "L" and class "C" whose members are all strings, up to the first value.
std::vector<uint8_t> StringClassUpToValues(std::initializer_list<std::string_view> members) {
    std::vector<uint8_t> out;
    // Header record: type 0x00, root id 1, header id -1, version 1.0.
    Append(out, {0x00});
    AppendInt32(out, 1);
    AppendInt32(out, -1);
    AppendInt32(out, 1);
    AppendInt32(out, 0);
    // Library record, which gives "L" the id 2.
    Append(out, {0x0C});
    AppendInt32(out, 2);
    AppendString(out, "L");
    // Class record with types. Its object id 1 has to match the root id in the header.
    Append(out, {0x05});
    AppendInt32(out, 1);
    AppendString(out, "C");
    AppendInt32(out, static_cast<int32_t>(members.size()));
    for (std::string_view name : members) {
        AppendString(out, name);
    }
    out.insert(out.end(), members.size(), 0x01);  // binary type String
    // Refers back to library id 2. It follows the type bytes directly because String members,
    // unlike primitive ones, carry no further type information.
    AppendInt32(out, 2);
    return out;
}

void AppendObjectString(std::vector<uint8_t>& out, int32_t id, std::string_view text) {
    // An object string record: type, id, then the text. The id must be neither 0 nor already
    // taken; 1 belongs to the class.
    Append(out, {0x06});
    AppendInt32(out, id);
    AppendString(out, text);
}

// One member for each supported type, with values at the edges of the integer ranges. The
// 300-character string needs a length prefix of two bytes, AC 02, and the name holds multi-byte
// UTF-8.
const NrbfClassRecord kEveryType{"Assembly-CSharp, Version=0.0.0.0",
                                 "PlayerDataSerializeable",
                                 {
                                     {"flag", true},
                                     {"byte", uint8_t{255}},
                                     {"sbyte", int8_t{-128}},
                                     {"i16", std::numeric_limits<int16_t>::min()},
                                     {"u16", uint16_t{65535}},
                                     {"i32", std::numeric_limits<int32_t>::min()},
                                     {"u32", std::numeric_limits<uint32_t>::max()},
                                     {"i64", std::numeric_limits<int64_t>::min()},
                                     {"u64", std::numeric_limits<uint64_t>::max()},
                                     {"single", -3.25f},
                                     {"double", 1e300},
                                     {"empty", std::string()},
                                     {"name", std::string("Ninja \xD9\x86\xD9\x8A")},
                                     {"long", std::string(300, 'z')},
                                 }};

TEST(NrbfReaderTest, ReadsBackWhatTheWriterWroteForEveryType) {
    auto read = NrbfReader::Read(NrbfWriter::Write(kEveryType));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), kEveryType);
}

TEST(NrbfReaderTest, FindsMembersByNameAndGetBoolOnlyForBooleans) {
    const NrbfClassRecord& r = NrbfReader::Read(NrbfWriter::Write(kEveryType)).value();
    EXPECT_EQ(r.GetBool("flag"), true);
    // 255 is not turned into true. A member of another type and a missing one both give nullopt,
    // so GetBool() alone cannot tell them apart.
    EXPECT_EQ(r.GetBool("byte"), std::nullopt);
    EXPECT_EQ(r.GetBool("absent"), std::nullopt);
    ASSERT_NE(r.Find("u16"), nullptr);
    EXPECT_EQ(*r.Find("u16"), NrbfValue(uint16_t{65535}));
    EXPECT_EQ(r.Find("absent"), nullptr);
}

TEST(NrbfReaderTest, ResolvesMemberReferencesToLaterAndEarlierStrings) {
    // A reference to a string record that follows the class.
    std::vector<uint8_t> later = StringClassUpToValues({"s"});
    // 0x09 is a reference record. Id 7 is still unknown when the reader gets here, so the
    // reference can be settled only after the later records are read.
    Append(later, {0x09});
    AppendInt32(later, 7);
    AppendObjectString(later, 7, "after");
    Append(later, {0x0B});
    auto readLater = NrbfReader::Read(later);
    ASSERT_TRUE(readLater) << readLater.error();
    EXPECT_EQ(readLater.value().members, (std::vector<NrbfMember>{{"s", std::string("after")}}));

    // A repeated string: the second member refers to the first one's inline string.
    std::vector<uint8_t> twice = StringClassUpToValues({"a", "b"});
    AppendObjectString(twice, 5, "same");
    // The value of "b" is just a reference to id 5, the string stored inline for "a".
    Append(twice, {0x09});
    AppendInt32(twice, 5);
    Append(twice, {0x0B});
    auto readTwice = NrbfReader::Read(twice);
    ASSERT_TRUE(readTwice) << readTwice.error();
    EXPECT_EQ(readTwice.value().members,
              (std::vector<NrbfMember>{{"a", std::string("same")}, {"b", std::string("same")}}));
}

TEST(NrbfReaderTest, EveryTruncationIsAnError) {
    const std::vector<uint8_t> whole = NrbfWriter::Write(kEveryType);
    // Stops one short of the full size, so the longest prefix lacks only the MessageEnd byte. That
    // must fail too, even though all the values are there.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        auto read = NrbfReader::Read(std::span(whole).first(length));
        ASSERT_FALSE(read) << "a prefix of " << length << " of " << whole.size() << " bytes read";
        EXPECT_FALSE(read.error().empty());
    }
}

// Mutations of the two-boolean stream from NrbfWriterTest, whose layout is:
// 0 header, 17 library (22 name length), 26 class (27 object id, 37 member count,
// 41..44 names "a" "b", 45 binary types, 47 primitive types, 49 library id, 53 values),
// 55 MessageEnd.
struct Garble {
    const char* what;
    std::size_t offset;
    std::vector<uint8_t> bytes;
    // False overwrites bytes from `offset` on; true puts the new bytes in front of it and shifts
    // the rest back.
    bool insert = false;
};

TEST(NrbfReaderTest, GarbledStreamsAreErrors) {
    const std::vector<uint8_t> valid =
        NrbfWriter::Write({"Lib", "Flags", {{"a", true}, {"b", false}}});
    // The offsets below hold for exactly this layout. If the size changes, the table would damage
    // other fields than its labels say, so the test stops here.
    ASSERT_EQ(valid.size(), 56u);
    // Shows that the unchanged stream reads, so each failure below comes from its mutation.
    ASSERT_TRUE(NrbfReader::Read(valid));
    // Some values worked out: the huge member count is 2147483647. Length 0x7F is 127, more than
    // the whole 56-byte stream. FF FF FF FF 0F gives four groups of seven set bits plus four more,
    // 32 bits in all. Writing 'a' at 44 renames the second member from "b" to "a". Inserting at 56
    // appends after MessageEnd.
    const Garble cases[] = {
        {"not a header", 0, {0x01}},
        {"version 2.0", 9, {0x02}},
        {"root id 0", 1, {0x00}},
        {"no library", 17, {0x05}},
        {"class without types", 26, {0x04}},
        {"class is not the root", 27, {0x03}},
        {"negative member count", 37, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge member count", 37, {0xFF, 0xFF, 0xFF, 0x7F}},
        {"library name past the end", 22, {0x7F}},
        {"length of more than 31 bits", 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"length of six groups", 22, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
        {"duplicate member name", 44, {'a'}},
        {"binary type Object", 45, {0x02}},
        {"binary type 200", 46, {0xC8}},
        {"primitive type 0", 47, {0x00}},
        {"primitive type Char", 47, {0x03}},
        {"primitive type Decimal", 47, {0x05}},
        {"primitive type String", 48, {0x12}},
        {"primitive type 200", 48, {0xC8}},
        {"class names another library", 49, {0x07}},
        {"boolean 2", 53, {0x02}},
        {"array record before the end", 55, {0x07}, true},
        {"class record before the end", 55, {0x05}, true},
        {"message end twice", 55, {0x0B}, true},
        {"trailing byte", 56, {0x00}, true},
    };
    for (const Garble& g : cases) {
        std::vector<uint8_t> bytes = valid;
        if (g.insert) {
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(g.offset), g.bytes.begin(),
                         g.bytes.end());
        } else {
            // Does not grow the vector, so offset plus length must stay within 56 for a row that
            // overwrites.
            std::copy(g.bytes.begin(), g.bytes.end(),
                      bytes.begin() + static_cast<std::ptrdiff_t>(g.offset));
        }
        auto read = NrbfReader::Read(bytes);
        EXPECT_FALSE(read) << g.what;
        EXPECT_FALSE(read.error().empty()) << g.what;
    }
}

TEST(NrbfReaderTest, BadStringRecordsAreErrors) {
    struct Case {
        const char* what;
        std::vector<uint8_t> tail;  // after StringClassUpToValues({"s"})
    };
    std::vector<Case> cases;
    // Gives each builder an empty tail and stores the result with its label. The builders are
    // generic lambdas of different types, hence the `auto` parameter.
    const auto add = [&](const char* what, auto build) {
        std::vector<uint8_t> tail;
        build(tail);
        cases.push_back({what, tail});
    };
    add("null string", [](auto& t) { Append(t, {0x0A, 0x0B}); });
    // Since references may point forward, id 9 can be found missing only once the stream has
    // ended.
    add("reference to nothing", [](auto& t) {
        Append(t, {0x09});
        AppendInt32(t, 9);
        Append(t, {0x0B});
    });
    add("string id 0", [](auto& t) {
        AppendObjectString(t, 0, "x");
        Append(t, {0x0B});
    });
    // Id 1 is already the object id of the class.
    add("string id of the root", [](auto& t) {
        AppendObjectString(t, 1, "x");
        Append(t, {0x0B});
    });
    // The class has one member, so "x" is its value and "y" is a record after the class, a place
    // where the reference test above also puts a string.
    add("string id used twice", [](auto& t) {
        AppendObjectString(t, 4, "x");
        AppendObjectString(t, 4, "y");
        Append(t, {0x0B});
    });
    add("primitive record for a string", [](auto& t) { Append(t, {0x08, 0x08, 0x01, 0x0B}); });
    // The prefix FF FF FF FF 07 is 2147483647, the largest length that fits in 31 bits. The prefix
    // itself is therefore in range, and it is the few bytes left in the stream that rule it out.
    add("string longer than the stream", [](auto& t) {
        Append(t, {0x06});
        AppendInt32(t, 4);
        Append(t, {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x', 0x0B});
    });
    for (const Case& c : cases) {
        // Starts from a new valid beginning each time, so only the tail differs between cases.
        std::vector<uint8_t> bytes = StringClassUpToValues({"s"});
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        auto read = NrbfReader::Read(bytes);
        EXPECT_FALSE(read) << c.what;
        EXPECT_FALSE(read.error().empty()) << c.what;
    }
}

}  // namespace
}  // namespace kage::platform
