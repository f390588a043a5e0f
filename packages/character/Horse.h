#pragma once
// A horse the hero can ride. Its trigger collider is where the hero may mount: walking into
// it shows the action button, the action press mounts. Mounted, the hero sits in the saddle
// and the stick drives the horse (trotting, or galloping at `gallopSpeed`); the action press
// again dismounts beside it. `onMount` / `onDismount` let the HUD swap to the horse controls
// and back.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace kage {

class Horse final : public Component {
  public:
    float gallopSpeed = 9.0f;   // m/s
    float saddleHeight = 1.1f;  // the rider's soles above the horse's hooves
    float dismountSide = 0.9f;  // metres to the horse's left the rider lands, within reach
    float noseReach = 1.3f;     // from the horse's middle to its nose: how near it comes to a wall

    Event<> onMount, onDismount;
};

}  // namespace kage
