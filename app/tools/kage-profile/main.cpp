// kage-profile: reads and edits the player profile (<data>/profile.db) while the game is closed.
// It takes the data folder's lock like the game does, so it never writes behind a running
// game's in-memory copy of the profile. `get` and `list` change nothing at all: a damaged
// profile is reported, not set aside.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Result.h"
#include "platform/files/DataFolder.h"
#include "platform/files/DataFolderLock.h"
#include "platform/kv/SqliteKeyValueStore.h"
#include "platform/kv/ValueLimits.h"

namespace kage {
namespace {

using platform::Result;
using platform::StoredValue;
using platform::ValueType;

// Turns one parsed command line into one operation on the profile store and an exit status.
// Declare binds the command-line options to the fields of Options, parsing fills them, and Run
// then acts on them together with the Commands pointers. Run makes the checks that need no disk
// first, then looks for the folder, then takes the lock, and only after that goes on to Read or
// Write. Results go to stdout, while failures go to stderr through Fail.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::string type;
    std::string key;
    std::string value;
    bool yes = false;
};

// Returns the exit status as well as printing, so a caller can report and leave with a single
// return statement.
int Fail(std::string_view why) {
    std::cerr << "kage-profile: " << why << "\n";
    return 1;
}

// The same forms as the headless driver's `pref get`: int 3, float 1.5, string "Ninja".
std::string ShortestFloat(float value) {
    // Negative zero also compares equal to 0.0f, so it prints as "0" and not as "-0".
    if (value == 0.0f) return "0";
    std::array<char, 64> buffer{};
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives "0.1". That text is far shorter than 64 characters, so only the end pointer is
    // used.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), end};
}

std::string Quoted(const std::string& text) {
    return platform::ValueLimits::Quoted(text, std::string::npos);
}

std::string Describe(const StoredValue& v) {
    switch (v.type) {
        case ValueType::Int:
            return "int " + std::to_string(v.intValue);
        case ValueType::Float:
            return "float " + ShortestFloat(v.floatValue);
        case ValueType::String:
            return "string " + Quoted(v.stringValue);
    }
    // Reached only if the type is none of the three enumerators. With no default label, a compiler
    // that checks switches can warn here when an enumerator is added.
    return {};
}

// The whole text must be the number; anything else is refused before the store is opened.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    // from_chars ignores the locale and skips neither spaces nor a plus sign, so " 5" and "+5" are
    // refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "2147483648" as int32_t sets the error, while "12abc" parses as 12
    // without one and is caught because end stops at the "a".
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Result<StoredValue> ParseValue(const std::string& type, const std::string& text) {
    if (type == "string") return Result<StoredValue>::Ok(StoredValue::FromString(text));
    if (type == "int") {
        if (auto n = ParseNumber<int32_t>(text))
            return Result<StoredValue>::Ok(StoredValue::FromInt(*n));
        return Result<StoredValue>::Fail("\"" + text + "\" is not a 32-bit integer");
    }
    // A type that is neither "string" nor "int" is read as a float; the IsMember check in Declare
    // leaves only "float" for this point. from_chars accepts "inf" and "nan", which is why
    // isfinite is tested too.
    if (auto f = ParseNumber<float>(text); f && std::isfinite(*f)) {
        return Result<StoredValue>::Ok(StoredValue::FromFloat(*f));
    }
    return Result<StoredValue>::Fail("\"" + text + "\" is not a finite number");
}

// Chooses the setter by the value's own type, so the key gets the type ParseValue produced. The
// caller must still call Commit, whose result is the one that Write checks.
void Store(platform::KeyValueStore& store, const std::string& key, const StoredValue& v) {
    switch (v.type) {
        case ValueType::Int:
            store.SetInt(key, v.intValue);
            return;
        case ValueType::Float:
            store.SetFloat(key, v.floatValue);
            return;
        case ValueType::String:
            store.SetString(key, v.stringValue);
            return;
    }
}

using Entries = std::vector<std::pair<std::string, StoredValue>>;

// Keys are quoted like string values, so no key can break or forge a line.
int List(const Entries& entries) {
    // Keeps the order of the entries, so the sorting that the help text promises has to be there
    // already. An empty profile prints nothing and still returns 0.
    for (const auto& [key, value] : entries) {
        std::cout << Quoted(key) << " " << Describe(value) << "\n";
    }
    return 0;
}

// An absent key prints "absent" and exits 1, so scripts can tell it from a stored zero.
int Get(const Entries& entries, const std::string& key) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&key](const auto& entry) { return entry.first == key; });
    const bool present = found != entries.end();
    std::cout << (present ? Describe(found->second) : "absent") << "\n";
    return present ? 0 : 1;
}

// Deleting an absent key counts as a failure with status 1, so a mistyped key doesn't pass for a
// successful delete.
int Delete(platform::KeyValueStore& store, const std::string& key) {
    if (!store.HasKey(key)) return Fail("no key " + key + " in the profile");
    store.DeleteKey(key);
    return 0;
}

// The pointers belong to the CLI::App that made the subcommands and are valid only while it lives.
// After parsing, parsed() on each tells which command was given.
struct Commands {
    CLI::App* list;
    CLI::App* get;
    CLI::App* set;
    CLI::App* remove;
    CLI::App* eraseAll;
};

// CLI11 keeps references to the fields of o and writes to them during parsing, so o must outlive
// the parse. Several subcommands share o.key, which works because just one of them runs.
Commands Declare(CLI::App& app, Options& o) {
    app.add_option("--data-dir", o.dataDir, "data folder (default: $XDG_DATA_HOME/kage)");
    app.require_subcommand(1);
    // Lets a subcommand hand options it doesn't know to the parent, so "list --data-dir X" works
    // as well as "--data-dir X list". Subcommands copy this setting when they are created, so it
    // must come before them.
    app.fallthrough();
    Commands c{};
    c.list = app.add_subcommand("list", "every stored key, sorted, with its type and value");
    c.get = app.add_subcommand("get", "one key's type and value, or \"absent\" (exit status 1)");
    c.get->add_option("KEY", o.key)->required();
    c.set = app.add_subcommand("set", "store a typed value, replacing the key's value and type");
    // Positional arguments are filled in the order they are added here: TYPE, KEY, VALUE.
    c.set->add_option("TYPE", o.type)->required()->check(CLI::IsMember({"int", "float", "string"}));
    c.set->add_option("KEY", o.key)->required();
    c.set->add_option("VALUE", o.value)->required();
    c.remove = app.add_subcommand("delete", "remove one key");
    c.remove->add_option("KEY", o.key)->required();
    c.eraseAll = app.add_subcommand("erase-all", "remove every key (needs --yes)");
    c.eraseAll->add_flag("--yes", o.yes, "really erase the whole profile");
    return c;
}

// Reads only: the profile file and its folder stay exactly as they were.
int Read(const Commands& c, const Options& o, const std::filesystem::path& file) {
    auto entries = platform::SqliteKeyValueStore::ReadCommitted(file);
    if (!entries) return Fail(entries.error() + "; nothing was changed");
    // Run sends only list and get here, so a command that isn't list must be get.
    return c.list->parsed() ? List(entries.value()) : Get(entries.value(), o.key);
}

// toSet holds a value only for the set command, so one of the three changes below runs per call.
int Write(const Commands& c, const Options& o, const std::filesystem::path& file,
          const std::optional<StoredValue>& toSet) {
    auto opened = platform::SqliteKeyValueStore::Open(file);
    if (!opened) return Fail(opened.error());
    // Borrowed from opened, which has to stay in scope for as long as store is used.
    platform::KeyValueStore& store = *opened.value();
    int status = 0;
    if (toSet) Store(store, o.key, *toSet);
    if (c.remove->parsed()) status = Delete(store, o.key);
    if (c.eraseAll->parsed()) store.DeleteAll();
    // Runs even after Delete has failed; a failed commit then replaces that status with its own
    // message.
    if (!store.Commit()) return Fail("the profile could not be written");
    return status;
}

int Run(const Commands& c, const Options& o) {
    std::optional<StoredValue> toSet;
    if (c.set->parsed()) {
        auto parsed = ParseValue(o.type, o.value);
        if (!parsed) return Fail(parsed.error() + "; nothing written");
        // The result is a reason for refusal, or empty if the key and value are accepted. Testing
        // here means a refused value never gets as far as the folder or the lock.
        if (auto why = platform::ValueLimits::WhyRefused(o.key, parsed.value())) {
            return Fail(*why + "; nothing written");
        }
        toSet = parsed.value();
    }
    if (c.eraseAll->parsed() && !o.yes) {
        return Fail("erase-all deletes the whole profile; run it again with --yes to do so");
    }

    // A mistyped folder must not read as an empty profile, nor be created.
    const std::filesystem::path folder = platform::DataFolder::Locate(o.dataDir);
    // With an error_code, is_directory returns false on failure and doesn't throw, so a missing
    // folder and an unreadable one end in the same message.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return Fail("there is no data folder " + folder.string());
    }
    // Stays in scope until Run returns, so it outlasts the whole of Read or Write.
    auto lock = platform::DataFolderLock::Acquire(folder);
    if (!lock) return Fail(lock.error() + "; close the game first");
    const std::filesystem::path file = folder / "profile.db";
    if (c.list->parsed() || c.get->parsed()) return Read(c, o, file);
    return Write(c, o, file, toSet);
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    CLI::App app{"Reads and edits the Kage player profile while the game is closed."};
    kage::Options options;
    const kage::Commands commands = kage::Declare(app, options);
    // On a parse error or --help this macro returns from main with CLI11's exit code, so Run sees
    // only options that passed the checks in Declare.
    CLI11_PARSE(app, argc, argv);
    return kage::Run(commands, options);
}
