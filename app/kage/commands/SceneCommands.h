#pragma once
// Driver command load: loads a registered scene again or anew, as a finished mission returns
// to the menu scene.
namespace kage {

class CommandTable;

void AddSceneCommands(CommandTable& table);

}  // namespace kage
