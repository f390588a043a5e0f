/*
 * Clamps the fill share and copies the sprite's catalog size into the object's rectangle, leaving
 * the rectangle's position as it was.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"

namespace kage {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    auto* rt = GetComponent<RectTransform>();
    const SpriteInfo* info = SpriteCatalog::Find(sprite);
    if (rt == nullptr || info == nullptr) return;
    rt->rect.width = info->size.x;
    rt->rect.height = info->size.y;
}

}  // namespace kage
