/*
 * Writes the count into the text, if one is set.
 */
#include "game/combat/KillCounter.h"

#include <string>

namespace kage {

void KillCounter::SetCounter(int value) {
    if (countText) countText->text = std::to_string(value);
}

}  // namespace kage
