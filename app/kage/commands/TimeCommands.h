#pragma once
// Driver commands wait, frames, waitfor, waitscene: running frames; timescale: reading and
// setting the game-time scale.
namespace kage {

class CommandTable;

void AddTimeCommands(CommandTable& table);

}  // namespace kage
