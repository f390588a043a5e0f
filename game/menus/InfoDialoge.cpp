/*
 * Replaces the label's text with the message, or does nothing when no label is set.
 */
#include "game/menus/InfoDialoge.h"

namespace kage {

void InfoDialoge::ShowInformation(std::string msg) {
    if (Text* label = infoText.get()) label->text = std::move(msg);
}

}  // namespace kage
