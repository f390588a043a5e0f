#pragma once
// The second campaign's own loader: the scene's LevelLoader switches nothing on in mode 2, so
// this switches on the level of the profile's second-campaign mission when the scene starts.
// Next after the campaign's last mission leaves an index past its end; the campaign then
// starts over at its first mission (the profile says so too, for the briefing and results).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class StoryTwoLevelLoader final : public Behaviour {
  public:
    // ---- scene settings ----
    std::vector<Ref<GameObject>> levels;  // by the second campaign's mission index

    void Start() override;
};

}  // namespace kage
