#pragma once
// One serialized class: its assembly (library) name, class name and named members in order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kage::platform {

// A member value. Each alternative but the last is a primitive of the same width in the
// file; std::string is a string member (a BinaryObjectString record in the file).
using NrbfValue = std::variant<bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                               uint64_t, float, double, std::string>;

struct NrbfMember {
    std::string name;
    NrbfValue value;

    bool operator==(const NrbfMember&) const = default;
};

struct NrbfClassRecord {
    std::string libraryName;
    std::string className;
    // Names are unique; the reader rejects a file that repeats one.
    std::vector<NrbfMember> members;

    // The value of the member called `name`, or null when there is none.
    [[nodiscard]] const NrbfValue* Find(std::string_view name) const;
    // The member's value if it exists and is a bool.
    [[nodiscard]] std::optional<bool> GetBool(std::string_view name) const;

    bool operator==(const NrbfClassRecord&) const = default;
};

}  // namespace kage::platform
