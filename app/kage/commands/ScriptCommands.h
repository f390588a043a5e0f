#pragma once
// Driver command include: runs the commands of another script file in place.
namespace kage {

class CommandTable;

void AddScriptCommands(CommandTable& table);

}  // namespace kage
