#pragma once
// Driver commands tap, type, slide, toggle, select: operating a widget directly, as a press on it
// would.
namespace kage {

class CommandTable;

void AddWidgetCommands(CommandTable& table);

}  // namespace kage
