#pragma once
// The answer of the analytics service's dependency check.
#include <optional>
#include <string_view>

namespace kage {

enum class DependencyStatus {
    Available = 0,       // everything the service needs is there
    Missing = 1,         // a component is not installed
    UpdateRequired = 2,  // a component is too old
    Disabled = 3,        // switched off on this device
    Failed = 4,          // the check itself went wrong
};

// The member's name ("Available", "Missing", ...), as settings.json writes it.
[[nodiscard]] std::string_view DependencyStatusName(DependencyStatus status);
[[nodiscard]] std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

}  // namespace kage
