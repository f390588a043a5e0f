#pragma once
// A prop that shows a message while the hero touches it (a physical collision, not a
// trigger): the panel opens with `msg` when the touch begins and closes when it ends.
// `timeDelay` and the `hideTime` argument are kept for scenes that set them; the panel does
// not hide by itself.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class MsgOnCollider : public Behaviour {
  public:
    Ref<GameObject> gameplayInfo;
    Ref<Text> gameplayInfoText;
    std::string msg;
    int32_t timeDelay = 0;

    void OnCollisionEnter(Collision& collision) override;
    void OnCollisionExit(Collision& collision) override;
    void ShowGameplayInfo(const std::string& text, float hideTime = 0);

  private:
    void HidePanel();
};

}  // namespace kage
