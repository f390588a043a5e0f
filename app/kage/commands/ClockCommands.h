#pragma once
// Driver command clock advance: moves the wall clock the daily-reward calendar reads.
namespace kage {

class CommandTable;

void AddClockCommands(CommandTable& table);

}  // namespace kage
