#pragma once
// How far a path reaches: all the way, only to the nearest reachable point, or nowhere.
namespace kage {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

[[nodiscard]] constexpr const char* ToString(NavMeshPathStatus status) {
    switch (status) {
        case NavMeshPathStatus::PathComplete: return "PathComplete";
        case NavMeshPathStatus::PathPartial: return "PathPartial";
        case NavMeshPathStatus::PathInvalid: return "PathInvalid";
    }
    return "PathInvalid";
}

}  // namespace kage
