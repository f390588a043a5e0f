#pragma once
// Shows the ad manager's MREC while this object is active (when one has loaded) and hides it
// when the object is deactivated.
#include "engine/core/Behaviour.h"

namespace kage {

class MRECViewer : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kage
