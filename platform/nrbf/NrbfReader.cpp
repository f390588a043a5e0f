/*
 * Turns the bytes into one NrbfClassRecord in a single forward pass. Parser::Run calls the stages
 * in stream order and stops at the first that returns false, which has left its message in error_.
 * Cursor does the raw reads; Parser wraps them to note where each item starts, for the offset in
 * that message. The class stage reads names, then types, then values, since the types decide how
 * the value bytes are read. String references are collected on the way and filled in after the
 * tail, because their targets may follow the class.
 */
#include "platform/nrbf/NrbfReader.h"

#include <array>
#include <bit>
#include <concepts>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/MessageText.h"
#include "platform/nrbf/NrbfFormat.h"

namespace kage::platform {
namespace {

using nrbf::BinaryType;
using nrbf::RecordType;

// Bounds-checked little-endian reads; each returns false, moving nothing, when the bytes
// run out or the encoding is invalid.
class Cursor {
  public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t Offset() const { return pos_; }
    // Can't wrap below zero: each read checks this before it advances pos_, so pos_ never passes
    // the end.
    [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - pos_; }

    bool Byte(uint8_t& out) {
        if (Remaining() < 1) {
            return false;
        }
        out = bytes_[pos_++];
        return true;
    }

    template <std::unsigned_integral T>
    bool LittleEndian(T& out) {
        if (Remaining() < sizeof(T)) {
            return false;
        }
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            // The byte is widened to T before the shift, since a plain int could not be shifted by
            // up to 56 bits. Bytes 2C 01 read as uint16_t give 0x2C | 0x01 << 8 = 300.
            value =
                static_cast<T>(value | static_cast<T>(static_cast<T>(bytes_[pos_ + i]) << (8 * i)));
        }
        pos_ += sizeof(T);
        out = value;
        return true;
    }

    bool Int32(int32_t& out) {
        uint32_t raw = 0;
        if (!LittleEndian(raw)) {
            return false;
        }
        // Keeps the two's complement meaning: FF FF FF FF becomes -1.
        out = static_cast<int32_t>(raw);
        return true;
    }

    // LengthPrefixedString: at most five 7-bit groups, a value below 2^31, then that many
    // bytes, which must all be present.
    bool String(std::string& out) {
        // Every failure below returns here, so a half-read length is not consumed.
        const std::size_t start = pos_;
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            uint8_t b = 0;
            // The fifth byte supplies bits 28 to 30, so it can be at most 0x07. That also excludes
            // its continuation bit, so a sixth byte is never read.
            if (group == 5 || !Byte(b) || (group == 4 && b > 0x07)) {
                pos_ = start;
                return false;
            }
            // The low group comes first: AC 02 gives 0x2C | 2 << 7 = 300. A clear top bit marks
            // the last group.
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) {
                break;
            }
        }
        // Checked before the assign, so a huge claimed length allocates nothing.
        if (length > Remaining()) {
            pos_ = start;
            return false;
        }
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
};

template <std::size_t I>
bool ReadPrimitive(Cursor& in, NrbfValue& out) {
    using T = std::variant_alternative_t<I, NrbfValue>;
    if constexpr (std::is_same_v<T, bool>) {
        uint8_t b = 0;
        // Only 0 and 1 are accepted. A larger byte has already been consumed when this fails, so
        // the caller must note the offset beforehand.
        if (!in.Byte(b) || b > 1) {
            return false;
        }
        out = b == 1;
    } else if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
        Bits bits = 0;
        if (!in.LittleEndian(bits)) {
            return false;
        }
        // Reinterprets the bits rather than converting the number: bytes 00 00 80 3F give 1.0f.
        out = std::bit_cast<T>(bits);
    } else {
        std::make_unsigned_t<T> bits = 0;
        if (!in.LittleEndian(bits)) {
            return false;
        }
        out.emplace<I>(static_cast<T>(bits));
    }
    return true;
}

using PrimitiveReader = bool (*)(Cursor&, NrbfValue&);

// The pack expands to ReadPrimitive<0>, ReadPrimitive<1> and so on, so slot i reads alternative i.
// Strings have no slot and must be handled before the table is indexed.
template <std::size_t... I>
constexpr std::array<PrimitiveReader, sizeof...(I)> MakePrimitiveReaders(
    std::index_sequence<I...>) {
    return {&ReadPrimitive<I>...};
}

// One reader per primitive alternative of NrbfValue, indexed by the alternative.
constexpr auto kPrimitiveReaders =
    MakePrimitiveReaders(std::make_index_sequence<nrbf::kStringAlternative>{});

// Holds the state of one parse. Run moves the record or the error out, so a Parser serves a single
// call.
class Parser {
  public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    Result<NrbfClassRecord> Run() {
        // The order matters beyond the stream layout: Class compares ids that Header and Library
        // stored, and ResolveReferences needs the strings gathered by Class and Tail.
        if (Header() && Library() && Class() && Tail() && ResolveReferences()) {
            return Result<NrbfClassRecord>::Ok(std::move(record_));
        }
        return Result<NrbfClassRecord>::Fail(std::move(error_));
    }

  private:
    // A string member waiting for its text: its index in record_.members and the string id it
    // names.
    struct Reference {
        std::size_t member;
        int32_t id;
    };

    // Reports the offset where the item being read began.
    bool Fail(std::string_view what) {
        // Uses itemStart_ rather than the cursor, which may have moved past the item by now. The
        // result is false so that callers can write `read || Fail(...)`.
        error_ = std::string(what) + " at byte " + std::to_string(itemStart_);
        return false;
    }

    bool Byte(uint8_t& out, std::string_view what) {
        itemStart_ = in_.Offset();
        return in_.Byte(out) || Fail(std::string("truncated ") + std::string(what));
    }

    bool Expect(RecordType type, std::string_view what) {
        uint8_t b = 0;
        itemStart_ = in_.Offset();
        if (!in_.Byte(b)) {
            return Fail(std::string("input ends before the ") + std::string(what));
        }
        if (b != static_cast<uint8_t>(type)) {
            return Fail(std::string("expected the ") + std::string(what) + ", found record type " +
                        std::to_string(b));
        }
        return true;
    }

    bool Int32(int32_t& out, std::string_view what) {
        itemStart_ = in_.Offset();
        return in_.Int32(out) || Fail(std::string("truncated ") + std::string(what));
    }

    bool String(std::string& out, std::string_view what) {
        itemStart_ = in_.Offset();
        return in_.String(out) || Fail(std::string("bad or truncated ") + std::string(what));
    }

    bool Header() {
        if (!Expect(RecordType::SerializationHeader, "serialization header") ||
            !Int32(rootId_, "root id")) {
            return false;
        }
        if (rootId_ <= 0) {
            return Fail("root id is not positive");
        }
        int32_t headerId = 0;
        int32_t major = 0;
        int32_t minor = 0;
        if (!Int32(headerId, "header id") || !Int32(major, "major version")) {
            return false;
        }
        // Reading the minor version moves itemStart_, so the major's offset is kept. An
        // unsupported version is then reported at byte 9, where the version pair begins, not at
        // 13.
        const std::size_t versionAt = itemStart_;
        if (!Int32(minor, "minor version")) {
            return false;
        }
        if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
            itemStart_ = versionAt;
            return Fail("unsupported format version " + std::to_string(major) + "." +
                        std::to_string(minor));
        }
        return true;
    }

    bool Library() {
        return Expect(RecordType::BinaryLibrary, "library record") &&
               Int32(libraryId_, "library id") && String(record_.libraryName, "library name");
    }

    bool Class() {
        int32_t objectId = 0;
        if (!Expect(RecordType::ClassWithMembersAndTypes, "class record") ||
            !Int32(objectId, "object id")) {
            return false;
        }
        // The header names the root by id, and the one class record must carry that same id.
        if (objectId != rootId_) {
            return Fail("the class record is not the root object");
        }
        // The count is signed in the stream, so a negative one is refused before the cast could
        // turn it into a huge size. With 10 bytes left, at most 5 members pass.
        int32_t count = 0;
        if (!String(record_.className, "class name") || !Int32(count, "member count")) {
            return false;
        }
        // Each member takes at least a name length byte and a type byte.
        if (count < 0 || static_cast<std::size_t>(count) > in_.Remaining() / 2) {
            return Fail("impossible member count " + std::to_string(count));
        }
        return MemberNames(static_cast<std::size_t>(count)) && MemberTypes() && ClassLibrary() &&
               MemberValues();
    }

    bool MemberNames(std::size_t count) {
        // Sized once, before any name is read: `seen` holds views into these strings, and growing
        // the vector later would leave them dangling.
        record_.members.resize(count);
        std::unordered_set<std::string_view> seen;
        for (NrbfMember& m : record_.members) {
            if (!String(m.name, "member name")) {
                return false;
            }
            // Inserted only after the name is read, as the view must not see its string change.
            if (!seen.insert(m.name).second) {
                return Fail("member name " + MessageText(m.name) + " appears twice");
            }
        }
        return true;
    }

    // Fills alternatives_ from two runs of bytes. For a bool, a string and an int32_t the stream
    // holds binary types 0 1 0, then codes 1 8, and alternatives_ becomes 0, 11, 5. The string has
    // no second byte and keeps the value preset by the assign.
    bool MemberTypes() {
        std::vector<uint8_t> binaryTypes(record_.members.size());
        for (uint8_t& type : binaryTypes) {
            if (!Byte(type, "member types")) {
                return false;
            }
            if (type != static_cast<uint8_t>(BinaryType::Primitive) &&
                type != static_cast<uint8_t>(BinaryType::String)) {
                return Fail("unsupported binary type " + std::to_string(type));
            }
        }
        // Primitive members carry their primitive type after all the binary types.
        alternatives_.assign(record_.members.size(), nrbf::kStringAlternative);
        for (std::size_t i = 0; i < binaryTypes.size(); ++i) {
            if (binaryTypes[i] == static_cast<uint8_t>(BinaryType::Primitive) &&
                !PrimitiveType(alternatives_[i])) {
                return false;
            }
        }
        return true;
    }

    bool PrimitiveType(std::size_t& alternative) {
        uint8_t code = 0;
        if (!Byte(code, "primitive types")) {
            return false;
        }
        std::optional<std::size_t> found = nrbf::AlternativeOfPrimitive(code);
        if (!found) {
            return Fail("unsupported primitive type " + std::to_string(code));
        }
        alternative = *found;
        return true;
    }

    bool ClassLibrary() {
        int32_t id = 0;
        if (!Int32(id, "class library id")) {
            return false;
        }
        // The stream has a single library record, so the class can belong to no other.
        return id == libraryId_ || Fail("the class names library " + std::to_string(id) +
                                        ", the stream defines " + std::to_string(libraryId_));
    }

    bool MemberValues() {
        // Values follow one another in member order with no names or counts between them, so one
        // misread would shift all the rest.
        for (std::size_t i = 0; i < record_.members.size(); ++i) {
            if (!MemberValue(i)) {
                return false;
            }
        }
        return true;
    }

    bool MemberValue(std::size_t i) {
        NrbfMember& member = record_.members[i];
        if (alternatives_[i] == nrbf::kStringAlternative) {
            return StringMember(member, i);
        }
        // Set by hand, because the primitive readers use the cursor directly and bypass the
        // wrappers that record it.
        itemStart_ = in_.Offset();
        if (kPrimitiveReaders[alternatives_[i]](in_, member.value)) {
            return true;
        }
        return Fail("bad or truncated value of " + MessageText(member.name));
    }

    bool StringMember(NrbfMember& member, std::size_t index) {
        uint8_t type = 0;
        int32_t id = 0;
        if (!Byte(type, "string member")) {
            return false;
        }
        if (type == static_cast<uint8_t>(RecordType::BinaryObjectString)) {
            if (!ObjectString(id)) {
                return false;
            }
            // ObjectString has just stored this id, so at() finds it. The text is copied, not
            // moved, since other members may refer to the same string.
            member.value = strings_.at(id);
            return true;
        }
        if (type == static_cast<uint8_t>(RecordType::MemberReference)) {
            if (!Int32(id, "member reference")) {
                return false;
            }
            // The target may not have been read yet. Until ResolveReferences runs, the member
            // holds the variant's default, false.
            references_.push_back({index, id});
            return true;
        }
        return Fail("unsupported value record " + std::to_string(type) + " for a string member");
    }

    // The body of a BinaryObjectString record; its type byte is already read.
    bool ObjectString(int32_t& id) {
        std::string text;
        if (!Int32(id, "string id") || !String(text, "string")) {
            return false;
        }
        // Ids must be positive, and the root's id already belongs to the class record.
        if (id <= 0 || id == rootId_) {
            return Fail("invalid string id " + std::to_string(id));
        }
        // emplace keeps the first string and reports the clash, so an id can't stand for two
        // texts.
        if (!strings_.emplace(id, std::move(text)).second) {
            return Fail("string id " + std::to_string(id) + " appears twice");
        }
        return true;
    }

    // After the class: string records that members refer to, then MessageEnd, then nothing.
    bool Tail() {
        // Ends on any input, because each round either returns or consumes at least a type byte.
        for (;;) {
            uint8_t type = 0;
            if (!Byte(type, "stream before the message end")) {
                return false;
            }
            if (type == static_cast<uint8_t>(RecordType::MessageEnd)) {
                // Moved past the end marker, so the message points at the first extra byte.
                itemStart_ = in_.Offset();
                return in_.Remaining() == 0 || Fail("trailing bytes after the message end");
            }
            if (type != static_cast<uint8_t>(RecordType::BinaryObjectString)) {
                return Fail("unsupported record type " + std::to_string(type));
            }
            int32_t id = 0;
            if (!ObjectString(id)) {
                return false;
            }
        }
    }

    bool ResolveReferences() {
        for (const Reference& ref : references_) {
            // strings_ holds inline strings as well as those from the tail, so a member may refer
            // to another member's text. A string nobody refers to is simply dropped.
            auto it = strings_.find(ref.id);
            if (it == strings_.end()) {
                return Fail("reference to unknown object " + std::to_string(ref.id));
            }
            record_.members[ref.member].value = it->second;
        }
        return true;
    }

    Cursor in_;
    // Offset of the item being read; set before the read so that Fail can report it.
    std::size_t itemStart_ = 0;
    std::string error_;
    int32_t rootId_ = 0;
    int32_t libraryId_ = 0;
    NrbfClassRecord record_;
    // Runs parallel to record_.members: the NrbfValue alternative each value is to be read as.
    std::vector<std::size_t> alternatives_;
    std::unordered_map<int32_t, std::string> strings_;
    std::vector<Reference> references_;
};

}  // namespace

// The bytes are only viewed during the call; the record returned owns copies of its strings.
Result<NrbfClassRecord> NrbfReader::Read(std::span<const uint8_t> bytes) {
    return Parser(bytes).Run();
}

}  // namespace kage::platform
