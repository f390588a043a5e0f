#pragma once
// A trigger volume where the hero may act (pull a lever, open a gate): entering it shows the
// action button, the action press raises `onAction`, leaving hides the button.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace kage {

class GameObject;

class ActionTrigger final : public Component {
  public:
    Event<GameObject&> onAction;  // the hero that acted
};

}  // namespace kage
