#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace kage {
namespace {

// A point of `r`'s own frame (from its top-left) carried into its parent's frame: scaled
// about the rectangle's centre, then moved to where the rectangle lies.
float ToParent(float local, float offset, float size, float scale) {
    const float half = size / 2;
    return offset + half + scale * (local - half);
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

Rect RectTransform::WorldRect() const {
    float left = 0, top = 0, right = rect.width, bottom = rect.height;
    for (const RectTransform* r = this; r != nullptr; r = r->parentRect()) {
        const Vector3 scale = r->transform().localScale;
        const Rect& own = r->rect;
        left = ToParent(left, own.x, own.width, scale.x);
        right = ToParent(right, own.x, own.width, scale.x);
        top = ToParent(top, own.y, own.height, scale.y);
        bottom = ToParent(bottom, own.y, own.height, scale.y);
    }
    // A negative scale mirrors: the rectangle is the same area either way round.
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
            std::abs(bottom - top)};
}

Vector2 RectTransform::WorldScale() const {
    Vector2 product{1, 1};
    for (const RectTransform* r = this; r != nullptr; r = r->parentRect()) {
        const Vector3 scale = r->transform().localScale;
        product = {product.x * std::abs(scale.x), product.y * std::abs(scale.y)};
    }
    return product;
}

}  // namespace kage
