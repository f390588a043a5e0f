#pragma once
// Every command of the headless driver. A new group of commands is a new file with an
// Add...Commands function, called from DriverCommands.cpp.
namespace kage {

class CommandTable;

void AddDriverCommands(CommandTable& table);

}  // namespace kage
