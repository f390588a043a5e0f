/*
 * Picks the data folder from the override, the environment or the user account, in that order.
 * Locate does just that, and Resolve also creates the folder.
 */
#include "platform/files/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/Log.h"

namespace kage::platform {
namespace {

std::optional<std::filesystem::path> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset; otherwise the folder would become a path
    // relative to the working directory.
    if (value == nullptr || std::string_view(value).empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

std::filesystem::path DefaultFolder() {
    // Relative values are invalid by the base-directory convention and are ignored.
    if (auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
        return *xdg / "kage";
    }
    std::optional<std::filesystem::path> home = Environment("HOME");
    if (!home) {
        // Services and some sandboxes run without $HOME; the account still has one.
        const passwd* account = ::getpwuid(::getuid());
        // The last resort, when the account has no entry or no home, is the current directory.
        home = account != nullptr && account->pw_dir != nullptr
                   ? std::filesystem::path(account->pw_dir)
                   : std::filesystem::path(".");
    }
    return *home / ".local" / "share" / "kage";
}

}  // namespace

std::filesystem::path DataFolder::Locate(const std::optional<std::filesystem::path>& override) {
    // A given override is used as it stands, with no "kage" appended.
    return override ? *override : DefaultFolder();
}

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& override) {
    const std::filesystem::path folder = Locate(override);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        // The path is returned even after a failure, so callers cannot take it as proof that the
        // folder exists.
        LogError("cannot create the data folder " + folder.string() + ": " + error.message());
    }
    return folder;
}

}  // namespace kage::platform
