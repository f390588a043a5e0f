#include "app/kage/commands/ScriptCommands.h"

#include <fstream>
#include <string>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"

namespace kage {
namespace {

// Marks a script as being read for as long as its lines run, even when one throws.
class ReadingScript {
  public:
    ReadingScript(DriverContext& context, const std::filesystem::path& file) : context_(context) {
        context_.EnterScript(file);
    }
    ~ReadingScript() { context_.LeaveScript(); }
    ReadingScript(const ReadingScript&) = delete;
    ReadingScript& operator=(const ReadingScript&) = delete;

  private:
    DriverContext& context_;
};

// The included lines answer as if they stood in the script, but only the include itself
// answers a line of output, so a transcript keeps one answer per line it shows. The first
// error stops the file and becomes the include's error, saying where it stood.
Answer Include(const CommandTable& table, DriverContext& context, const CommandArgs& args) {
    const std::string& name = args.Word(0);
    const std::filesystem::path file = context.ScriptPath(name);
    if (context.IsReading(file)) throw CommandError(name + " includes itself");
    std::ifstream in(file);
    if (!in) throw CommandError("cannot read the script " + file.string());
    ReadingScript reading(context, file);
    int number = 0;
    for (std::string line; !context.finished() && std::getline(in, line);) {
        ++number;
        auto parsed = CommandLine::Parse(line);
        if (parsed.empty()) continue;
        Answer answer = table.Run(context, parsed);
        if (!answer.ok()) {
            throw CommandError(name + " line " + std::to_string(number) + " (" +
                               parsed.Raw(0) + "): " + answer.text());
        }
    }
    return Answer::Ok();
}

}  // namespace

void AddScriptCommands(CommandTable& table) {
    // The table outlives its handlers' calls: it is the one that calls them.
    table.Add(CommandUsage("include FILE"), [&table](DriverContext& context, const CommandArgs& args) {
        return Include(table, context, args);
    });
}

}  // namespace kage
