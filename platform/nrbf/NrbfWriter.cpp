/*
 * Serializes one class record by appending to a growing byte buffer, strictly front to back, with
 * nothing patched afterwards. Write lays down the framing records and the member names, then hands
 * the members to two helpers, first for the type tags and then for the values. Position alone ties
 * a name, a type and a value together in the output, so all these loops must walk the members in
 * the same order.
 */
#include "platform/nrbf/NrbfWriter.h"

#include <bit>
#include <concepts>
#include <string_view>
#include <type_traits>

#include "platform/nrbf/NrbfFormat.h"

namespace kage::platform {
namespace {

using nrbf::BinaryType;
using nrbf::RecordType;

class ByteSink {
  public:
    void Byte(uint8_t b) { bytes_.push_back(b); }
    void Record(RecordType type) { Byte(static_cast<uint8_t>(type)); }

    template <std::unsigned_integral T>
    void LittleEndian(T value) {
        // Shifting, rather than copying memory, keeps the output independent of the host's byte
        // order: 0x01020304 goes out as 04 03 02 01.
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            Byte(static_cast<uint8_t>(value >> (8 * i)));
        }
    }

    void Int32(int32_t value) { LittleEndian(static_cast<uint32_t>(value)); }

    // LengthPrefixedString: the byte count in 7-bit groups, low group first, then UTF-8.
    void String(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        // For 300 the first pass emits 0xAC and leaves 2, which ends the loop and goes out as 02.
        // An empty text gives a single 00.
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    template <class T>
    void Primitive(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            Byte(value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, float>) {
            LittleEndian(std::bit_cast<uint32_t>(value));
        } else if constexpr (std::is_same_v<T, double>) {
            LittleEndian(std::bit_cast<uint64_t>(value));
        } else {
            // The unsigned cast keeps the two's complement bits, so an int16_t of -2 becomes FE
            // FF.
            LittleEndian(static_cast<std::make_unsigned_t<T>>(value));
        }
    }

    [[nodiscard]] std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

bool IsString(const NrbfMember& m) {
    return m.value.index() == nrbf::kStringAlternative;
}

void WriteMemberTypes(ByteSink& out, const std::vector<NrbfMember>& members) {
    for (const NrbfMember& m : members) {
        out.Byte(static_cast<uint8_t>(IsString(m) ? BinaryType::String : BinaryType::Primitive));
    }
    // The codes follow the complete tag list, and strings have none: string, int, string gives
    // three tags and one code.
    for (const NrbfMember& m : members) {
        if (!IsString(m)) {
            // Indexed by variant alternative, so the table must keep the order of the alternatives
            // in the member's value.
            out.Byte(nrbf::kPrimitiveCodes[m.value.index()]);
        }
    }
}

void WriteMemberValues(ByteSink& out, const std::vector<NrbfMember>& members) {
    int32_t nextStringId = nrbf::kFirstStringId;
    for (const NrbfMember& m : members) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    out.Record(RecordType::BinaryObjectString);
                    // Equal texts still get separate ids; no string is written as a reference to
                    // an earlier one.
                    out.Int32(nextStringId++);
                    out.String(value);
                } else {
                    out.Primitive(value);
                }
            },
            m.value);
    }
}

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfClassRecord& record) {
    ByteSink out;
    out.Record(RecordType::SerializationHeader);
    out.Int32(nrbf::kRootId);
    out.Int32(nrbf::kHeaderId);
    out.Int32(nrbf::kMajorVersion);
    out.Int32(nrbf::kMinorVersion);

    out.Record(RecordType::BinaryLibrary);
    out.Int32(nrbf::kLibraryId);
    out.String(record.libraryName);

    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Int32(nrbf::kRootId);
    out.String(record.className);
    out.Int32(static_cast<int32_t>(record.members.size()));
    for (const NrbfMember& m : record.members) {
        out.String(m.name);
    }
    WriteMemberTypes(out, record.members);
    // Must be the id given in the BinaryLibrary record above, which links the class to its
    // library.
    out.Int32(nrbf::kLibraryId);
    WriteMemberValues(out, record.members);

    out.Record(RecordType::MessageEnd);
    return out.Take();
}

}  // namespace kage::platform
