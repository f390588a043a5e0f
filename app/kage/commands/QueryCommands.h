#pragma once
// Driver commands text, active, interactable, fill, sprite, scene, tree: reading what the
// player sees.
namespace kage {

class CommandTable;

void AddQueryCommands(CommandTable& table);

}  // namespace kage
