#pragma once
// The information popup of a scene: a window headed "Information" with the message and an OK
// button named `okName` that runs `onOk`, hidden until something has news for the player.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/menus/InfoDialoge.h"

namespace kage::content {

InfoDialoge& BuildInfoPopup(GameObject& parent, std::string name, std::string okName,
                            std::function<void()> onOk);

}  // namespace kage::content
