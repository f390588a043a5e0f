// Any input must give a result, never a crash. An input that reads also checks the writer:
// what it writes from the record must read back and write out to the very same bytes.
#include <cstdint>
#include <cstdlib>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kage::platform::NrbfReader;
    using kage::platform::NrbfWriter;
    auto record = NrbfReader::Read({data, size});
    if (!record) {
        return 0;
    }
    const std::vector<uint8_t> written = NrbfWriter::Write(record.value());
    auto again = NrbfReader::Read(written);
    if (!again || NrbfWriter::Write(again.value()) != written) {
        std::abort();
    }
    return 0;
}
