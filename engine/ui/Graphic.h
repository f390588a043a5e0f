#pragma once
// Something a canvas draws: the base of Text and Image. An enabled raycastTarget graphic takes
// touches (and blocks whatever lies below it).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kage {

class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace kage
