#pragma once
// The no-internet popup every scene shows while the connection is lost: a full-screen shade
// named noInternetAvailablePopup (hidden) with a window, its header and message, and the
// retryButton its NoInternetPopup listens to.
#include "engine/core/GameObject.h"
#include "game/boot/NoInternetPopup.h"

namespace kage::content {

// Builds the popup as the last child of `parent`; returns its component.
NoInternetPopup& BuildNoInternetPopup(GameObject& parent);

}  // namespace kage::content
