/*
 * Converts a dependency status to its name and back through one table indexed by the enum's value.
 */
#include "packages/analytics/DependencyStatus.h"

#include <array>

namespace kage {
namespace {
// The order must match the enum: index 2 is UpdateRequired in both.
constexpr std::array<std::string_view, 5> kNames = {"Available", "Missing", "UpdateRequired",
                                                    "Disabled", "Failed"};
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    // A value outside 0 to 4 throws std::out_of_range.
    return kNames.at(static_cast<size_t>(status));
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<DependencyStatus>(i);
    }
    return std::nullopt;
}

}  // namespace kage
