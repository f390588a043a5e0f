#pragma once
// Driver commands expect and expectpart: a scenario's checks of the answer before them.
namespace kage {

class CommandTable;

void AddCheckCommands(CommandTable& table);

}  // namespace kage
