#pragma once
// Driver commands touch, press, drag, key and axis: input as a player's finger or keyboard
// gives it; pressed reads a touch button.
namespace kage {

class CommandTable;

void AddInputCommands(CommandTable& table);

}  // namespace kage
