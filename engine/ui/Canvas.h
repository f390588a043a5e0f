#pragma once
// Root of a UI tree. Canvases draw in ascending sortingOrder (ties: scene order); inside a
// canvas parents draw before their children and children in order, so later siblings are on
// top. A Canvas below another Canvas is simply part of that one's tree.
#include "engine/core/Behaviour.h"

namespace kage {

class Canvas final : public Behaviour {
  public:
    static constexpr int kReferenceWidth = 1280;
    static constexpr int kReferenceHeight = 720;

    int sortingOrder = 0;
};

}  // namespace kage
