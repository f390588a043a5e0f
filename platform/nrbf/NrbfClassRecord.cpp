/*
 * Looks members up by name with a linear scan; the typed getter builds on the untyped one.
 */
#include "platform/nrbf/NrbfClassRecord.h"

#include <algorithm>

namespace kage::platform {

const NrbfValue* NrbfClassRecord::Find(std::string_view name) const {
    // The pointer returned refers into `members`, so changing that vector can invalidate it.
    auto it = std::find_if(members.begin(), members.end(),
                           [name](const NrbfMember& m) { return m.name == name; });
    return it == members.end() ? nullptr : &it->value;
}

std::optional<bool> NrbfClassRecord::GetBool(std::string_view name) const {
    const NrbfValue* value = Find(name);
    // Nothing is converted: an int32_t member holding 1 gives nothing.
    if (value == nullptr || !std::holds_alternative<bool>(*value)) {
        return std::nullopt;
    }
    return std::get<bool>(*value);
}

}  // namespace kage::platform
