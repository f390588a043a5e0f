#pragma once
// Environment variants of a gameplay scene (time of day, weather): DecidePatch shows the
// variant a value from 1 to 20 stands for and hides the others. Offered to scene bindings.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class EnvPatchLoader final : public Behaviour {
  public:
    std::vector<Ref<GameObject>> patches;

    // Values outside 1 to 20 change nothing.
    void DecidePatch(int value);

  private:
    // Patch `index` active, every other one inactive.
    void LoadPatch(int index);
};

}  // namespace kage
