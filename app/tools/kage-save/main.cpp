// kage-save: prints and writes the save file of first-visit flags (<data>/GameState.Gd).
// Writing takes the data folder's lock, as a running game would overwrite the file with its
// own record at its next save.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/profile/PlayerDataFile.h"
#include "platform/MessageText.h"
#include "platform/Result.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFolder.h"
#include "platform/files/DataFolderLock.h"

namespace kage {
namespace {

using platform::Result;

// Turns the save file's flags into JSON on stdout, and a JSON file back into a save file. Both
// directions walk PlayerDataFile::members, which pairs each flag's name with a pointer to its
// field, so names and order come from one table. When writing, the input passes through
// ReadSmallFile, the JSON parser and FromJson, and the lock is taken only once all of it has been
// accepted. Each step returns a Result, whose error ends up in Fail and gives exit status 1.
int Fail(std::string_view why) {
    std::cerr << "kage-save: " << why << "\n";
    return 1;
}

// ordered_json keeps the order of insertion, which here is the order of the members table; plain
// json would sort the names.
nlohmann::ordered_json ToJson(const PlayerDataSerializeable& data) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& m : PlayerDataFile::members) json[std::string(m.name)] = data.*m.flag;
    return json;
}

// Every flag is required and must be a boolean; an unknown member is refused as a likely typo.
Result<PlayerDataSerializeable> FromJson(const nlohmann::json& json) {
    using R = Result<PlayerDataSerializeable>;
    if (!json.is_object()) return R::Fail("the JSON must be an object of the six flags");
    std::set<std::string, std::less<>> known;
    PlayerDataSerializeable data;
    for (const auto& m : PlayerDataFile::members) {
        const std::string name(m.name);
        // Collected here for the second loop, which can tell an unknown name only once every
        // member has been added.
        known.insert(name);
        const auto it = json.find(name);
        if (it == json.end()) return R::Fail("flag " + name + " is missing");
        // Nothing is converted: 0, 1, "true" and null are all refused.
        if (!it->is_boolean()) {
            return R::Fail("flag " + name + " must be true or false, not " +
                           platform::MessageText(it->dump()));
        }
        data.*m.flag = it->get<bool>();
    }
    // Catches extra names beside a full set of flags. If a misspelled name stands in place of a
    // real one, the loop above has already reported the real one as missing.
    for (const auto& [name, value] : json.items()) {
        if (!known.contains(name)) return R::Fail("unknown member " + platform::MessageText(name));
    }
    return R::Ok(data);
}

// Six flags take a few hundred bytes; the cap keeps a wrong argument from being read for ever.
constexpr std::uintmax_t kMaxJsonBytes = 64 * 1024;

// Only a regular file is read: a folder, a pipe or a device is refused before it is opened.
Result<std::string> ReadSmallFile(const std::filesystem::path& file) {
    using R = Result<std::string>;
    const std::string name = platform::MessagePath(file);
    std::error_code error;
    // status follows symbolic links, so a link to a regular file is accepted.
    const auto status = std::filesystem::status(file, error);
    if (error) return R::Fail("cannot read " + name + ": " + error.message());
    if (!std::filesystem::is_regular_file(status)) return R::Fail(name + " is not a regular file");
    const auto tooLarge = [&] {
        return R::Fail(name + " is larger than " + std::to_string(kMaxJsonBytes) + " bytes");
    };
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A failed size query is not fatal: the file is then read, and the check on the bytes received
    // decides. Both checks use ">", so a file of exactly 65536 bytes passes.
    if (!error && size > kMaxJsonBytes) return tooLarge();
    const auto bytes = platform::AtomicFile::ReadAll(file);
    if (!bytes) return R::Fail("cannot read " + name);
    if (bytes->size() > kMaxJsonBytes) return tooLarge();  // it grew while it was read
    return R::Ok(std::string(bytes->begin(), bytes->end()));
}

Result<PlayerDataSerializeable> ReadJsonFile(const std::filesystem::path& file) {
    const auto text = ReadSmallFile(file);
    if (!text) return Result<PlayerDataSerializeable>::Fail(text.error());
    // The last argument turns exceptions off, so bad syntax gives a discarded value, which must be
    // tested for before FromJson uses it.
    const auto json = nlohmann::json::parse(text.value(), nullptr, false);
    if (json.is_discarded()) {
        return Result<PlayerDataSerializeable>::Fail(platform::MessagePath(file) +
                                                     " is not valid JSON");
    }
    return FromJson(json);
}

// Takes no lock, so it can also run while another process holds the folder.
int Print(const std::filesystem::path& folder) {
    const std::filesystem::path file = PlayerDataFile::PathIn(folder);
    std::error_code error;
    const std::string name = platform::MessagePath(file);
    // With an error_code, exists returns false on failure and doesn't throw, so a path that can't
    // be examined is reported as having no save file.
    if (!std::filesystem::exists(file, error)) return Fail("no save file at " + name);
    auto read = PlayerDataFile::Read(file);
    if (!read) return Fail(name + " is not a save file: " + read.error());
    // The names come from the same table that FromJson checks, so this output can be edited and
    // given back to the write command.
    std::cout << ToJson(read.value()).dump(2) << "\n";
    return 0;
}

int Write(const std::filesystem::path& folder, const std::filesystem::path& jsonFile) {
    // Read and checked before the lock is taken, so bad input fails without touching the data
    // folder.
    auto data = ReadJsonFile(jsonFile);
    if (!data) return Fail(data.error() + "; nothing written");
    // Stays in scope until the function returns, so it covers the replacement of the save file
    // below.
    auto lock = platform::DataFolderLock::Acquire(folder);
    if (!lock) return Fail(lock.error() + "; close the game first");
    const std::filesystem::path file = PlayerDataFile::PathIn(folder);
    auto written = PlayerDataFile::Write(file, data.value());
    if (!written) return Fail("nothing written: " + written.error());
    return 0;
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    CLI::App app{"Prints and writes the Kage save file of first-visit flags."};
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path jsonFile;
    app.add_option("--data-dir", dataDir, "data folder (default: $XDG_DATA_HOME/kage)");
    app.require_subcommand(1);
    // Lets --data-dir stand after the subcommand too. It must be set before the subcommands are
    // added, as they copy it on creation.
    app.fallthrough();
    CLI::App* print = app.add_subcommand("print", "the six flags as JSON, in file order");
    CLI::App* write =
        app.add_subcommand("write", "replace the save file with the flags of FILE.json");
    write->add_option("FILE", jsonFile, "JSON object with all six flags")->required();
    CLI11_PARSE(app, argc, argv);

    // dataDir is empty if the option wasn't given, and Resolve is left to choose the folder.
    const std::filesystem::path folder = kage::platform::DataFolder::Resolve(dataDir);
    if (print->parsed()) return kage::Print(folder);
    // Exactly one subcommand is required, so if it wasn't print it was write, and jsonFile has
    // been filled.
    return kage::Write(folder, jsonFile);
}
