#pragma once
// Thrown by a command handler (or the argument checks it calls) to answer "error: WHY".
// The command table catches it, so handlers can stop at the first bad argument.
#include <stdexcept>

namespace kage {

class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kage
