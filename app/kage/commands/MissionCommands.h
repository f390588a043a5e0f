#pragma once
// Driver command mission: where the mission of the loaded gameplay scene stands.
namespace kage {

class CommandTable;

void AddMissionCommands(CommandTable& table);

}  // namespace kage
