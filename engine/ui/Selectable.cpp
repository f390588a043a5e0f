/*
 * Answers whether a widget can be operated at this moment.
 */
#include "engine/ui/Selectable.h"

namespace kage {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled();
}

}  // namespace kage
