#pragma once
// Driver command waves: where the defend-the-base waves of the loaded scene stand.
namespace kage {

class CommandTable;

void AddWaveCommands(CommandTable& table);

}  // namespace kage
