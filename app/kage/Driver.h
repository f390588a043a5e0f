#pragma once
// The headless driver: reads commands one a line and answers each with one line ("ok",
// "ok VALUE", "error: WHY"), flushed at once, so a script or a person at a terminal can
// drive the game. docs/driver.md is the reference of the commands.
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/kage/Answer.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ExitStatus.h"

namespace kage {

enum class ErrorPolicy { Continue, Stop };

class Driver {
  public:
    explicit Driver(DriverContext context);
    // Handlers hold on to the table (help lists it), so the driver stays where it was made.
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Answers the commands of `in` until its end or `quit`, or once the game asked to quit
    // after a frame. With ErrorPolicy::Stop the first error ends the run with ScriptFailed.
    [[nodiscard]] ExitStatus Run(std::istream& in, std::ostream& out, ErrorPolicy policy);

    // The answer to one line; nothing for a blank or comment-only line.
    [[nodiscard]] std::optional<Answer> Execute(std::string_view line);

    // True once the run should end (after `quit`, or a frame after the game asked to quit).
    [[nodiscard]] bool finished() const { return context_.finished(); }

  private:
    DriverContext context_;
    CommandTable table_;
};

}  // namespace kage
