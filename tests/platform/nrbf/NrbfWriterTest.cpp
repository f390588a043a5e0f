// Expected bytes are written out by hand from the published record layouts.
#include <gtest/gtest.h>

#include "platform/nrbf/NrbfWriter.h"

namespace kage::platform {
namespace {

TEST(NrbfWriterTest, WritesHeaderLibraryClassWithBooleansAndMessageEnd) {
    const NrbfClassRecord record{"Lib", "Flags", {{"a", true}, {"b", false}}};
    // clang-format off
    const std::vector<uint8_t> expected = {
        // SerializationHeaderRecord: root id 1, header id -1, version 1.0
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        // BinaryLibrary: id 2, "Lib"
        0x0C, 0x02, 0x00, 0x00, 0x00, 0x03, 'L', 'i', 'b',
        // ClassWithMembersAndTypes: object 1, "Flags", 2 members "a" "b"
        0x05, 0x01, 0x00, 0x00, 0x00, 0x05, 'F', 'l', 'a', 'g', 's',
        0x02, 0x00, 0x00, 0x00, 0x01, 'a', 0x01, 'b',
        // binary types Primitive Primitive, primitive types Boolean Boolean, library 2
        0x00, 0x00, 0x01, 0x01, 0x02, 0x00, 0x00, 0x00,
        // values true, false
        0x01, 0x00,
        // MessageEnd
        0x0B,
    };
    // clang-format on
    EXPECT_EQ(NrbfWriter::Write(record), expected);
}

TEST(NrbfWriterTest, WritesNumbersLittleEndianAndStringsAsObjectStrings) {
    const NrbfClassRecord record{"L",
                                 "C",
                                 {{"n", int32_t{-2}},
                                  {"s", std::string("h\xC3\xA9")},
                                  {"d", 1.0},
                                  {"u", uint16_t{0x1234}},
                                  {"t", std::string("x")}}};
    // clang-format off
    const std::vector<uint8_t> expected = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x0C, 0x02, 0x00, 0x00, 0x00, 0x01, 'L',
        0x05, 0x01, 0x00, 0x00, 0x00, 0x01, 'C', 0x05, 0x00, 0x00, 0x00,
        0x01, 'n', 0x01, 's', 0x01, 'd', 0x01, 'u', 0x01, 't',
        // binary types: Primitive String Primitive Primitive String
        0x00, 0x01, 0x00, 0x00, 0x01,
        // primitive types of the primitive members only: Int32 Double UInt16
        0x08, 0x06, 0x0E,
        0x02, 0x00, 0x00, 0x00,
        // -2
        0xFE, 0xFF, 0xFF, 0xFF,
        // BinaryObjectString id 3, 3 bytes of UTF-8
        0x06, 0x03, 0x00, 0x00, 0x00, 0x03, 'h', 0xC3, 0xA9,
        // 1.0 as a double
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,
        0x34, 0x12,
        // the next string takes the next id
        0x06, 0x04, 0x00, 0x00, 0x00, 0x01, 'x',
        0x0B,
    };
    // clang-format on
    EXPECT_EQ(NrbfWriter::Write(record), expected);
}

TEST(NrbfWriterTest, LengthPrefixUsesSevenBitGroups) {
    struct Case {
        std::size_t length;
        std::vector<uint8_t> prefix;
    };
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
    };
    // With library name "L" the class name's length starts at byte 29.
    constexpr std::size_t kClassNameAt = 29;
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        const std::vector<uint8_t> bytes = NrbfWriter::Write({"L", std::string(c.length, 'x'), {}});
        ASSERT_GT(bytes.size(), kClassNameAt + c.prefix.size());
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + kClassNameAt,
                                       bytes.begin() + kClassNameAt + c.prefix.size()),
                  c.prefix);
        EXPECT_EQ(bytes.size(), 29 + c.prefix.size() + c.length + 4 + 4 + 1);
    }
}

}  // namespace
}  // namespace kage::platform
