#pragma once
// Driver commands enemies, enemy kill, enemy hit: the AI fighters of the level.
namespace kage {

class CommandTable;

void AddFighterCommands(CommandTable& table);

}  // namespace kage
