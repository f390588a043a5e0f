#pragma once
// Driver commands net, log, sounds, device, screenshot: what the game asked of the device and what
// it logged.
namespace kage {

class CommandTable;

void AddDeviceCommands(CommandTable& table);

}  // namespace kage
