#include "app/kage/CommandTable.h"

#include <exception>
#include <stdexcept>

#include "app/kage/CommandError.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"

namespace kage {

void CommandTable::Add(CommandUsage usage, CommandHandler handler, CommandKind kind) {
    std::string name = usage.name();
    if (usage.nameWords() > 2)
        throw std::logic_error("command names have at most two words: " + name);
    if (!entries_.try_emplace(name, Entry{std::move(usage), std::move(handler), kind}).second) {
        throw std::logic_error("command added twice: " + name);
    }
}

const CommandTable::Entry* CommandTable::Find(const CommandLine& line) const {
    if (line.size() >= 2 && !line.quoted(0) && !line.quoted(1)) {
        auto two = entries_.find(line.word(0) + " " + line.word(1));
        if (two != entries_.end()) return &two->second;
    }
    auto one = line.quoted(0) ? entries_.end() : entries_.find(line.word(0));
    return one == entries_.end() ? nullptr : &one->second;
}

std::string CommandTable::Unknown(const CommandLine& line) const {
    const std::string& first = line.word(0);
    std::string subcommands;
    for (const auto& [name, entry] : entries_) {
        if (entry.usage.nameWords() == 2 && name.starts_with(first + " ")) {
            subcommands += (subcommands.empty() ? "" : ", ") + name.substr(first.size() + 1);
        }
    }
    if (subcommands.empty()) return "unknown command " + ValueFormat::Text(first);
    if (line.size() == 1) return first + " needs one of: " + subcommands;
    return "unknown command " + ValueFormat::Text(first + " " + line.word(1)) + " (" + first +
           " takes one of: " + subcommands + ")";
}

Answer CommandTable::Call(const Entry& entry, DriverContext& context,
                          const CommandLine& line) const {
    try {
        return entry.handler(context, CommandArgs(line, entry.usage));
    } catch (const CommandError& e) {
        return Answer::Error(e.what());
    } catch (const std::exception& e) {
        return Answer::Error(entry.usage.name() + " failed: " + e.what());
    }
}

Answer CommandTable::Run(DriverContext& context, const CommandLine& line) const {
    const Entry* entry = Find(line);
    Answer answer = entry ? Call(*entry, context, line) : Answer::Error(Unknown(line));
    if (!entry || entry->kind == CommandKind::Action) context.Remember(answer);
    return answer;
}

std::vector<std::string> CommandTable::Usages() const {
    std::vector<std::string> usages;
    for (const auto& [name, entry] : entries_) usages.push_back(entry.usage.text());
    return usages;
}

}  // namespace kage
