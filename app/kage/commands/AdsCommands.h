#pragma once
// Driver commands ads ready/fail/watch/close/state: what the simulated ad networks and the
// player do with ads.
namespace kage {

class CommandTable;

void AddAdsCommands(CommandTable& table);

}  // namespace kage
