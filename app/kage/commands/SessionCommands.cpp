#include "app/kage/commands/SessionCommands.h"

#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"

namespace kage {

void AddSessionCommands(CommandTable& table) {
    table.Add(CommandUsage("quit"), [](DriverContext& context, const CommandArgs&) {
        context.Finish();
        return Answer::Ok();
    });
    // The table outlives its handlers' calls: it is the one that calls them.
    table.Add(CommandUsage("help"), [&table](DriverContext&, const CommandArgs&) {
        return Answer::Ok(ValueFormat::Json(table.Usages()));
    });
}

}  // namespace kage
