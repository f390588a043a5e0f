#pragma once
// Driver commands pref get and pref set: the profile store, typed.
namespace kage {

class CommandTable;

void AddPrefCommands(CommandTable& table);

}  // namespace kage
