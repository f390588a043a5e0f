#pragma once
// An on/off box; a touch flips it.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace kage {

class Toggle final : public Selectable {
  public:
    Event<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    // Raises onValueChanged only if the state changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  protected:
    bool OnTouch(Vector2 canvasPoint) override;

  private:
    bool isOn_ = false;
};

}  // namespace kage
