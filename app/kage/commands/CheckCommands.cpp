#include "app/kage/commands/CheckCommands.h"

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"

namespace kage {
namespace {

// The value of the answer being checked; a failed one cannot meet any expectation.
const std::string& Checked(const DriverContext& context) {
    const auto& previous = context.previous();
    if (!previous) throw CommandError("there is no answer to check yet");
    if (!previous->ok()) throw CommandError("the command before failed: " + previous->text());
    return previous->text();
}

// The value exactly as the answer wrote it after "ok ", quotes and all.
Answer Expect(DriverContext& context, const CommandArgs& args) {
    const std::string& value = Checked(context);
    std::string expected = args.Raw(0);
    if (value != expected) throw CommandError("expected " + expected + ", got " + value);
    return Answer::Ok();
}

Answer ExpectPart(DriverContext& context, const CommandArgs& args) {
    const std::string& value = Checked(context);
    std::string part = args.Raw(0);
    if (value.find(part) == std::string::npos)
        throw CommandError("expected " + part + " in " + value);
    return Answer::Ok();
}

}  // namespace

void AddCheckCommands(CommandTable& table) {
    table.Add(CommandUsage("expect VALUE", true), Expect, CommandKind::Check);
    table.Add(CommandUsage("expectpart TEXT", true), ExpectPart, CommandKind::Check);
}

}  // namespace kage
