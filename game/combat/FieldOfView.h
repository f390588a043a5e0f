#pragma once
// The hero's lock-on scanner: every 0.2 s of game time it looks for targets within
// `viewRadius` and inside `viewAngle` ahead with nothing of `obstacleMask` in between, and
// shows the lock-on button while it sees one. It only runs in campaign missions past the
// first two, where lock-on is taught.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace kage {

class PlayerUIManager;

class FieldOfView final : public Behaviour {
  public:
    static constexpr float kScanDelay = 0.2f;

    float viewRadius = 15;
    float viewAngle = 120;  // degrees, whole cone
    int targetMask = 0;
    int obstacleMask = 0;
    std::vector<Ref<Transform>> visibleTargets;
    Ref<PlayerUIManager> uiMan;

    void OnEnable() override;

    // One look round (the routine's step).
    void FindVisibleTargets();
    // The horizontal unit vector at `angleInDegrees`, turned by the hero's yaw unless global.
    [[nodiscard]] Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

  private:
    Routine FindTargetsWithDelay(float delay);
};

}  // namespace kage
