#pragma once
// Writes one class record as a complete binary serialization stream: header, library,
// ClassWithMembersAndTypes with the member values inline, message end.
#include <cstdint>
#include <vector>

#include "platform/nrbf/NrbfClassRecord.h"

namespace kage::platform {

class NrbfWriter {
  public:
    // Member names must be unique (NrbfReader rejects repeats).
    [[nodiscard]] static std::vector<uint8_t> Write(const NrbfClassRecord& record);
};

}  // namespace kage::platform
