#pragma once
// Driver commands camera and world: the main camera's view and what the world renderer draws.
namespace kage {

class CommandTable;

void AddWorldCommands(CommandTable& table);

}  // namespace kage
