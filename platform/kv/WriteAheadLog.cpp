/*
 * Reads the 32-byte header of a write-ahead log and sorts the file into none, frames or damaged
 * without involving SQLite. Inspect rules out short files first, then checks magic, version, page
 * size and checksum, and last asks whether one whole frame fits. Header fields are read as
 * big-endian, while the magic picks the byte order in which the checksum is summed.
 */
#include "platform/kv/WriteAheadLog.h"

#include <array>
#include <fstream>
#include <system_error>

namespace kage::platform {
namespace {

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr uint32_t kMagicLittleEndian = 0x377f0682;
constexpr uint32_t kMagicBigEndian = 0x377f0683;
constexpr uint32_t kFormatVersion = 3007000;

using Header = std::array<unsigned char, kHeaderBytes>;

uint32_t Word(const Header& h, std::size_t at, bool bigEndian) {
    const uint32_t b0 = h[at], b1 = h[at + 1], b2 = h[at + 2], b3 = h[at + 3];
    return bigEndian ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
}

// The log's running checksum over the header's first 24 bytes.
bool ChecksumMatches(const Header& h, bool bigEndian) {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    for (std::size_t at = 0; at < 24; at += 8) {
        // Each sum feeds the other, so s1 must use the s0 just updated; wrapping at 32 bits is
        // part of the checksum.
        s0 += Word(h, at, bigEndian) + s1;
        s1 += Word(h, at + 4, bigEndian) + s0;
    }
    return s0 == Word(h, 24, true) && s1 == Word(h, 28, true);
}

// 0 when the size is not one a log may have; 1 in the header stands for 65536.
uint32_t PageSize(uint32_t stored) {
    const uint32_t size = stored == 1 ? 65536 : stored;
    // Zero passes this test as well; the lower bound of 512 is what rejects it.
    const bool powerOfTwo = (size & (size - 1)) == 0;
    return size >= 512 && size <= 65536 && powerOfTwo ? size : 0;
}

}  // namespace

std::filesystem::path WriteAheadLog::Of(const std::filesystem::path& database) {
    return database.string() + "-wal";
}

WriteAheadLog::Look WriteAheadLog::Inspect(const std::filesystem::path& log) {
    std::error_code error;
    const auto size = std::filesystem::file_size(log, error);
    if (error || size <= kHeaderBytes) {
        return {};
    }
    Header h{};
    std::ifstream in(log, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) {
        return {};
    }
    const uint32_t magic = Word(h, 0, true);
    const bool bigEndian = magic == kMagicBigEndian;
    const uint32_t pageSize = PageSize(Word(h, 8, true));
    if ((magic != kMagicLittleEndian && !bigEndian) || Word(h, 4, true) != kFormatVersion ||
        pageSize == 0 || !ChecksumMatches(h, bigEndian)) {
        return {State::Damaged, 0, "its header is not a valid log header"};
    }
    // With 4096-byte pages the smallest log reported as Frames is 32 + 24 + 4096 = 4152 bytes.
    if (size < kHeaderBytes + kFrameHeaderBytes + pageSize) {
        return {};
    }
    return {State::Frames, pageSize, {}};
}

}  // namespace kage::platform
