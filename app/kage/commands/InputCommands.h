#pragma once
// Driver commands touch and axis: input as a player's finger gives it.
namespace kage {

class CommandTable;

void AddInputCommands(CommandTable& table);

}  // namespace kage
