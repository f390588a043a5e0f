/*
 * Reapplies theFont on every enable, replacing the label's current font; without a Text it does
 * nothing.
 */
#include "game/localization/FontFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace kage {

void FontFix::OnEnable() {
    if (auto* label = GetComponent<Text>()) label->font = theFont;
}

}  // namespace kage
