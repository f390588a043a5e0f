#pragma once
// Driver command analytics [N]: the last analytics events sent, as a JSON array.
namespace kage {

class CommandTable;

void AddAnalyticsCommands(CommandTable& table);

}  // namespace kage
