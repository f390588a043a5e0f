#pragma once
// The driver's commands by name. Each command is a usage line and a handler; groups of
// commands add themselves from their own files (see commands/DriverCommands.h), so a new
// command never touches the read-answer loop.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/kage/Answer.h"
#include "app/kage/CommandArgs.h"
#include "app/kage/CommandLine.h"
#include "app/kage/CommandUsage.h"

namespace kage {

class DriverContext;

// Answers the command, or throws a CommandError.
using CommandHandler = std::function<Answer(DriverContext&, const CommandArgs&)>;

// A check (expect) looks at the answer before it and is not itself remembered, so several
// checks can look at one answer.
enum class CommandKind { Action, Check };

class CommandTable {
  public:
    // A name may be one word ("wait") or two ("pref get"); a name may not be added twice.
    void Add(CommandUsage usage, CommandHandler handler, CommandKind kind = CommandKind::Action);

    // Runs the command `line` names (a non-empty line). Unknown names, bad arguments and
    // anything a handler throws become error answers. The answer of anything but a check is
    // remembered in the context.
    [[nodiscard]] Answer Run(DriverContext& context, const CommandLine& line) const;

    // Every usage line, sorted by name.
    [[nodiscard]] std::vector<std::string> Usages() const;

  private:
    struct Entry {
        CommandUsage usage;
        CommandHandler handler;
        CommandKind kind;
    };

    [[nodiscard]] Answer Call(const Entry& entry, DriverContext& context,
                              const CommandLine& line) const;

    [[nodiscard]] const Entry* Find(const CommandLine& line) const;
    // The error for a line no command matched.
    [[nodiscard]] std::string Unknown(const CommandLine& line) const;

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace kage
