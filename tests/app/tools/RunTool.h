/*
 * RunTool quotes the tool's path and arguments, runs them through the shell, reads standard output
 * from the pipe to its end and then picks up standard error from a file. A tool that is not built
 * or cannot be started fails the current test and leaves the status at -1.
 */
#pragma once
// Runs one of the built command-line tools and collects what it printed and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kage::testing {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::filesystem::path ToolPath(const std::string& name) {
    return std::filesystem::path(KAGE_BINARY_DIR) / "app" / "tools" / name / name;
}

inline std::string ShellQuoted(const std::string& arg) {
    std::string quoted = "'";
    // Within single quotes the shell treats only the quote itself as special, so each one closes
    // the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `scratch` is a folder the tool's standard error is kept in while it runs.
inline ToolRun RunTool(const std::string& name, const std::vector<std::string>& args,
                       const std::filesystem::path& scratch) {
    ToolRun run;
    const std::filesystem::path tool = ToolPath(name);
    if (!std::filesystem::exists(tool)) {
        ADD_FAILURE() << tool << " is not built";
        return run;
    }
    const std::filesystem::path errFile = scratch / "stderr.txt";
    std::string command = ShellQuoted(tool.string());
    for (const auto& a : args) command += " " + ShellQuoted(a);
    // popen pipes standard output only. The redirection empties the file first, so text of an
    // earlier run is not read again.
    command += " 2>" + ShellQuoted(errFile.string());

    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    // Anything but a normal exit becomes -1, which no exit status from 0 to 255 can equal.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

}  // namespace kage::testing
