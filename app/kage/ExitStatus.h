#pragma once
// The exit statuses of the kage executable, as docs/driver.md lists them.
namespace kage {

enum class ExitStatus : int {
    Ok = 0,
    ScriptFailed = 1,     // a --script command answered an error
    BadCommandLine = 2,   // unknown option, bad value, unreadable script
    DataFolderInUse = 3,  // the data folder cannot be locked (mostly: another process has it)
    NoWindow = 4,         // a display is there but the window cannot be opened
};

[[nodiscard]] constexpr int ToInt(ExitStatus status) {
    return static_cast<int>(status);
}

}  // namespace kage
