/*
 * Translates the record to and from NRBF bytes and moves those bytes through AtomicFile. Encode
 * and Decode both walk the members table, so the names written and the names looked up cannot
 * drift apart. Failures travel back as Result values whose text the caller can log.
 */
#include "game/profile/PlayerDataFile.h"

#include <optional>
#include <string>

#include "game/profile/PlayerDataController.h"
#include "platform/MessageText.h"
#include "platform/files/AtomicFile.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace kage {

using platform::Result;

std::filesystem::path PlayerDataFile::PathIn(const std::filesystem::path& folder) {
    // Joined as text because the file name begins with a separator: the path operator / would take
    // it for a rooted path and drop the folder.
    return folder.string() + std::string(PlayerDataController::fileName);
}

std::vector<uint8_t> PlayerDataFile::Encode(const PlayerDataSerializeable& data) {
    platform::NrbfClassRecord record{std::string(libraryName), std::string(className), {}};
    for (const Member& m : members) {
        // The table holds pointers to members, so data.*m.flag reads the flag that belongs to this
        // name.
        record.members.push_back({std::string(m.name), data.*m.flag});
    }
    return platform::NrbfWriter::Write(record);
}

Result<PlayerDataSerializeable> PlayerDataFile::Decode(std::span<const uint8_t> bytes) {
    auto read = platform::NrbfReader::Read(bytes);
    if (!read) {
        return Result<PlayerDataSerializeable>::Fail(read.error());
    }
    const platform::NrbfClassRecord& record = read.value();
    // Just the class name is compared; a different library name in the record does not make the
    // read fail.
    if (record.className != className) {
        return Result<PlayerDataSerializeable>::Fail("the file holds a " +
                                                     platform::MessageText(record.className) +
                                                     ", not a " + std::string(className));
    }
    PlayerDataSerializeable data;
    for (const Member& m : members) {
        const std::optional<bool> flag = record.GetBool(m.name);
        // Tests whether a value was found, not the value itself: a stored false passes.
        if (!flag) {
            return Result<PlayerDataSerializeable>::Fail("member " + std::string(m.name) +
                                                         " is missing or not a Boolean");
        }
        data.*m.flag = *flag;
    }
    // Reached when every member in the table was found, so a partly filled record is not returned.
    return Result<PlayerDataSerializeable>::Ok(data);
}

Result<PlayerDataSerializeable> PlayerDataFile::Read(const std::filesystem::path& file) {
    // The limit goes along with the read, so an oversized file comes back as an error and is not
    // decoded.
    const auto bytes = platform::AtomicFile::Read(file, kMaxFileBytes);
    if (!bytes) {
        return Result<PlayerDataSerializeable>::Fail(bytes.error());
    }
    return Decode(bytes.value());
}

Result<bool> PlayerDataFile::Write(const std::filesystem::path& file,
                                   const PlayerDataSerializeable& data) {
    // The bytes are complete in memory before the replacement of the file begins.
    return platform::AtomicFile::Replace(file, Encode(data));
}

}  // namespace kage
