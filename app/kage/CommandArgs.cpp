#include "app/kage/CommandArgs.h"

#include <charconv>
#include <cmath>

#include "app/kage/CommandError.h"
#include "app/kage/ValueFormat.h"

namespace kage {
namespace {

// The whole word as a T, or nothing.
template <class T>
bool ParseWhole(const std::string& word, T& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end;
}

std::string Missing(const CommandUsage& usage, size_t given) {
    std::string missing;
    for (size_t i = given; i < usage.required(); ++i) missing += " " + usage.param(i);
    return usage.name() + " needs" + missing;
}

}  // namespace

CommandArgs::CommandArgs(const CommandLine& line, const CommandUsage& usage)
    : line_(line), usage_(usage), count_(line.size() - usage.nameWords()) {
    if (count_ < usage.required()) throw CommandError(Missing(usage, count_));
    if (count_ > usage.paramCount() && !usage.lastTakesRest()) {
        throw CommandError("too many arguments: " + usage.text());
    }
}

const std::string& CommandArgs::Word(size_t index) const {
    size_t word = usage_.nameWords() + index;
    if (!line_.error(word).empty()) throw CommandError(line_.error(word));
    return line_.word(word);
}

const std::string& CommandArgs::ParamName(size_t index) const {
    return usage_.param(std::min(index, usage_.paramCount() - 1));
}

double CommandArgs::Number(size_t index) const {
    double value = 0;
    if (!ParseWhole(Word(index), value) || !std::isfinite(value)) {
        throw CommandError(ParamName(index) + " must be a number, not " +
                           ValueFormat::Text(Word(index)));
    }
    return value;
}

double CommandArgs::Number(size_t index, double min, double max) const {
    double value = Number(index);
    if (value < min || value > max) {
        throw CommandError(ParamName(index) + " must be from " +
                           ValueFormat::Number(static_cast<float>(min)) + " to " +
                           ValueFormat::Number(static_cast<float>(max)));
    }
    return value;
}

float CommandArgs::Float(size_t index) const {
    float value = 0;
    if (!ParseWhole(Word(index), value) || !std::isfinite(value)) {
        throw CommandError(ParamName(index) + " must be a number, not " +
                           ValueFormat::Text(Word(index)));
    }
    return value;
}

long long CommandArgs::Integer(size_t index, long long min, long long max) const {
    long long value = 0;
    if (!ParseWhole(Word(index), value)) {
        throw CommandError(ParamName(index) + " must be a whole number, not " +
                           ValueFormat::Text(Word(index)));
    }
    if (value < min || value > max) {
        throw CommandError(ParamName(index) + " must be from " + std::to_string(min) + " to " +
                           std::to_string(max));
    }
    return value;
}

size_t CommandArgs::Choice(size_t index) const {
    auto choices = usage_.Choices(index);
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == Word(index)) return i;
    }
    throw CommandError(usage_.name() + " needs " + ParamName(index) + ", not " +
                       ValueFormat::Text(Word(index)));
}

std::string CommandArgs::Rest(size_t index) const {
    auto rest = line_.Rest(usage_.nameWords() + index);
    if (!rest) throw CommandError(rest.error());
    return std::move(rest).value();
}

std::string CommandArgs::Raw(size_t index) const {
    return line_.Raw(usage_.nameWords() + index);
}

}  // namespace kage
