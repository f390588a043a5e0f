#pragma once
// A first look at a database's write-ahead log ("<file>-wal") before SQLite opens it. SQLite
// silently drops a log whose header is damaged, and a log beside an empty database file; the
// store looks first so that it can keep such a log aside instead.
#include <cstdint>
#include <filesystem>
#include <string>

namespace kage::platform {

class WriteAheadLog {
  public:
    enum class State {
        None,     // missing, or too short to hold a committed page
        Frames,   // a valid header followed by at least one page
        Damaged,  // pages behind a header that is not a valid log header
    };
    struct Look {
        State state = State::None;
        uint32_t pageSize = 0;  // from a valid header
        std::string why;        // for Damaged
    };

    [[nodiscard]] static std::filesystem::path Of(const std::filesystem::path& database);
    [[nodiscard]] static Look Inspect(const std::filesystem::path& log);
};

}  // namespace kage::platform
