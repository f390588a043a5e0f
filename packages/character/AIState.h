#pragma once
// The states of a fighter's AI. Enemies idle or patrol until they sense a target, are alerted
// (they turn and look, a moment the player can read), chase it, attack it, reel from hits and
// die. A companion follows the hero instead of idling. A sleeping enemy senses nothing until
// it is woken.
namespace kage {

enum class AIState { Sleeping, Idle, Patrol, Follow, Alerted, Chase, Attack, Hit, Dead };

[[nodiscard]] constexpr const char* ToString(AIState state) {
    switch (state) {
        case AIState::Sleeping: return "sleeping";
        case AIState::Idle: return "idle";
        case AIState::Patrol: return "patrol";
        case AIState::Follow: return "follow";
        case AIState::Alerted: return "alerted";
        case AIState::Chase: return "chase";
        case AIState::Attack: return "attack";
        case AIState::Hit: return "hit";
        case AIState::Dead: return "dead";
    }
    return "idle";
}

}  // namespace kage
