#pragma once
// Reads a binary serialization stream that holds one class record: a header, one library,
// a ClassWithMembersAndTypes whose members are primitives or strings, message end.
// A string member may be inline, a reference to a string record of this stream (earlier or
// after the class), but not null. Every read is bounds-checked and every count is checked
// against the bytes left before anything is allocated: any other or malformed input gives a
// failed result.
#include <cstdint>
#include <span>

#include "platform/Result.h"
#include "platform/nrbf/NrbfClassRecord.h"

namespace kage::platform {

class NrbfReader {
  public:
    [[nodiscard]] static Result<NrbfClassRecord> Read(std::span<const uint8_t> bytes);
};

}  // namespace kage::platform
