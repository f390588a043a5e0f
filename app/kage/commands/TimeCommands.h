#pragma once
// Driver commands wait, frames, waitfor, waitscene: running frames.
namespace kage {

class CommandTable;

void AddTimeCommands(CommandTable& table);

}  // namespace kage
