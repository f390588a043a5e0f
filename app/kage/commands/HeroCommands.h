#pragma once
// Driver commands hero ...: the player character's state as JSON, and moving, turning,
// fighting, shooting and dying through the same controls a player uses.
namespace kage {

class CommandTable;

void AddHeroCommands(CommandTable& table);

}  // namespace kage
