#include "game/levels/cUTsCENELEVEL20.h"

#include "engine/core/Runtime.h"

namespace kage {

void cUTsCENELEVEL20::Destroyme() {
    Destroy(gameObject());
}

}  // namespace kage
