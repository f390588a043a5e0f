#pragma once
// The full-screen loading look every scene change shows: art, status line and bar, hidden,
// wired into `loading`.
#include <string>

#include "engine/core/GameObject.h"
#include "game/boot/LoadingScreen.h"

namespace kage::content {

GameObject& BuildLoadingPanel(GameObject& parent, std::string name, LoadingScreen& loading,
                              float titleY = 200);

}  // namespace kage::content
