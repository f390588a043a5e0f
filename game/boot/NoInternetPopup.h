#pragma once
// The no-internet popup: its Retry button tests the connection again and tells every
// listener of OnRetryAction the result. The button is wired only while the popup is shown, so
// one press runs one test however often the popup came and went.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace kage {

class NoInternetPopup : public Behaviour {
  public:
    Ref<Button> retryButton;
    Event<bool> OnRetryAction;  // true: the device is reachable

    void OnEnable() override;
    void OnDisable() override;

    // Tests the connection through the ad manager and reports the result to OnRetryAction.
    void OnButtonClick();

  private:
    ListenerToken clickToken_ = 0;
};

}  // namespace kage
