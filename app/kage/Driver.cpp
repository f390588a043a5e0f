#include "app/kage/Driver.h"

#include <string>

#include "app/kage/commands/DriverCommands.h"

namespace kage {

Driver::Driver(DriverContext context) : context_(std::move(context)) {
    AddDriverCommands(table_);
}

std::optional<Answer> Driver::Execute(std::string_view line) {
    auto parsed = CommandLine::Parse(line);
    if (parsed.empty()) return std::nullopt;
    return table_.Run(context_, parsed);
}

ExitStatus Driver::Run(std::istream& in, std::ostream& out, ErrorPolicy policy) {
    for (std::string line; !finished() && std::getline(in, line);) {
        auto answer = Execute(line);
        if (!answer) continue;
        out << answer->Line() << std::endl;
        if (!answer->ok() && policy == ErrorPolicy::Stop) return ExitStatus::ScriptFailed;
    }
    return ExitStatus::Ok;
}

}  // namespace kage
