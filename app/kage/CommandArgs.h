#pragma once
// The arguments of one command as its handler reads them. Constructing checks the count
// against the usage ("wait needs SECONDS", "too many arguments: wait SECONDS"); each typed
// read throws a CommandError naming the parameter when the word does not fit.
#include <cstddef>
#include <string>

#include "app/kage/CommandLine.h"
#include "app/kage/CommandUsage.h"

namespace kage {

class CommandArgs {
  public:
    // `line` must start with the usage's name words; both must outlive the arguments.
    CommandArgs(const CommandLine& line, const CommandUsage& usage);

    [[nodiscard]] size_t count() const { return count_; }
    [[nodiscard]] bool has(size_t index) const { return index < count_; }

    // Argument `index` (0 is the first after the command's name), quotes removed; throws
    // for a malformed quoted word.
    [[nodiscard]] const std::string& Word(size_t index) const;
    // A finite number.
    [[nodiscard]] double Number(size_t index) const;
    [[nodiscard]] double Number(size_t index, double min, double max) const;
    // The float nearest to the written number (parsed as a float, not through a double).
    [[nodiscard]] float Float(size_t index) const;
    // A whole number in [min, max].
    [[nodiscard]] long long Integer(size_t index, long long min, long long max) const;
    // Which of the parameter's choices ("on|off") the word is.
    [[nodiscard]] size_t Choice(size_t index) const;
    // The argument and everything after it (see CommandLine::Rest).
    [[nodiscard]] std::string Rest(size_t index) const;
    // The argument and everything after it exactly as written, quotes included.
    [[nodiscard]] std::string Raw(size_t index) const;

  private:
    [[nodiscard]] const std::string& ParamName(size_t index) const;

    const CommandLine& line_;
    const CommandUsage& usage_;
    size_t count_;
};

}  // namespace kage
