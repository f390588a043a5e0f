#pragma once
// The hint a menu shows on its very first visit: the save file's one-shot flag says whether
// the menu was visited; the first visit raises and saves it at once and shows the hint, every
// later visit hides it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/profile/PlayerDataSerializeable.h"

namespace kage {

class FirstVisitHint {
  public:
    using Flag = bool PlayerDataSerializeable::*;

    // Shows `hint` on the first visit, hides it on every later one.
    static void Show(const Ref<GameObject>& hint, Flag visited);
};

}  // namespace kage
