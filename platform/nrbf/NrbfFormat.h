#pragma once
// Byte values of the binary serialization format shared by NrbfReader and NrbfWriter.
// Internal to platform/nrbf.
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "platform/nrbf/NrbfClassRecord.h"

namespace kage::platform::nrbf {

enum class RecordType : uint8_t {
    SerializationHeader = 0x00,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1 };

// The ids the writer uses: the root object, its library, then one per string from the first.
inline constexpr int32_t kRootId = 1;
inline constexpr int32_t kLibraryId = 2;
inline constexpr int32_t kFirstStringId = 3;
inline constexpr int32_t kHeaderId = -1;
inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// The variant alternative that holds strings; every one before it is a primitive.
inline constexpr std::size_t kStringAlternative = std::variant_size_v<NrbfValue> - 1;

// PrimitiveTypeEnumeration code of each primitive alternative of NrbfValue, in order:
// Boolean, Byte, SByte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double.
inline constexpr std::array<uint8_t, kStringAlternative> kPrimitiveCodes = {1,  2, 10, 7,  14, 8,
                                                                            15, 9, 16, 11, 6};

// The NrbfValue alternative of a primitive type code, if it is one we read.
[[nodiscard]] constexpr std::optional<std::size_t> AlternativeOfPrimitive(uint8_t code) {
    for (std::size_t i = 0; i < kPrimitiveCodes.size(); ++i) {
        if (kPrimitiveCodes[i] == code) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace kage::platform::nrbf
