#pragma once
// Driver commands quit and help.
namespace kage {

class CommandTable;

void AddSessionCommands(CommandTable& table);

}  // namespace kage
