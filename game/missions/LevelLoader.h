#pragma once
// Picks the level object of the chosen mode and mission when the gameplay scene starts: every
// level object starts inactive and exactly one is switched on (none in modes 2, 3 and 5, whose
// scenes author what they show). A mission start in mode 1 or 4 is reported to analytics.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class LevelLoader final : public Behaviour {
  public:
    // ---- scene settings ----
    std::vector<Ref<GameObject>> levels;  // the first campaign's levels, by mission index
    Ref<GameObject> teamBattle;           // never switched on by the loader
    Ref<GameObject> defendTheBase;
    Ref<GameObject> zombieMode;  // never switched on by the loader
    bool testingGame = false;    // show mission levelNumber whatever the profile says
    int levelNumber = 1;         // one-based, with testingGame

    void Start() override;

  private:
    int levelToLoad = 0;

    // Switches the level of mission `index` on; false (with an error line) when there is none.
    bool ActivateMission(int index) const;
};

}  // namespace kage
