#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace kage {

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

Rect RectTransform::WorldRect() const {
    Rect world = rect;
    for (const RectTransform* p = parentRect(); p != nullptr; p = p->parentRect()) {
        world.x += p->rect.x;
        world.y += p->rect.y;
    }
    return world;
}

}  // namespace kage
