#pragma once
// Victory by elimination for a level whose enemies the registry does not hold (the registry
// counts the first campaign's only): it watches the AI enemies under its own object from the
// level's start and declares the victory 3 seconds after the last of them falls. Companions
// do not count; the hero's death loses through the registry, as in every mode.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace kage {

class HealthController;

class EliminationVictory final : public Behaviour {
  public:
    static constexpr float kVictoryDelay = 3;

    void Start() override;
    void OnDestroy() override;

    // The watched enemies still standing.
    [[nodiscard]] int enemiesLeft() const { return left_; }

  private:
    void Fell();

    std::vector<std::pair<Ref<HealthController>, ListenerToken>> watched_;
    int left_ = 0;
};

}  // namespace kage
