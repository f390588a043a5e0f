/*
 * Switches on an optional arrow object; without one, ShowArrow does nothing.
 */
#include "game/combat/ArrowIndicator.h"

#include "engine/core/GameObject.h"

namespace kage {

void ArrowIndicator::ShowArrow() {
    if (arrow) arrow->SetActive(true);
}

}  // namespace kage
