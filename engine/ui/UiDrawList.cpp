/*
 * Flattens the canvases into one list of elements in paint order. Build picks the root canvases,
 * sorts them and hands each to one Walker, whose Visit descends depth first and appends to a
 * shared vector. The order of appending is the draw order, so moving a push changes both what is
 * painted on top and what a touch finds first. The clip rectangle is passed down by value, so a
 * scroll view narrows it for its own descendants alone.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace kage {
namespace {

// Rectangles that do not meet give a size of 0: spans 0..100 and 150..200 would otherwise have a
// width of -50.
Rect Intersect(Rect a, Rect b) {
    float left = std::max(a.x, b.x);
    float top = std::max(a.y, b.y);
    float right = std::min(a.x + a.width, b.x + b.width);
    float bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

class Walker {
  public:
    explicit Walker(std::vector<UiElement>& out) : out_(out) {}

    void Visit(const GameObject& object, Rect clip) {
        if (!object.activeInHierarchy()) return;
        auto* rt = object.GetComponent<RectTransform>();
        // An object without a RectTransform adds no elements itself, but its children are still
        // visited.
        Rect rect = rt ? rt->WorldRect() : Rect{};
        if (rt) AddOwnElements(object, rect, clip, rt->WorldScale());
        Rect childClip = clip;
        auto* scroll = object.GetComponent<ScrollRect>();
        // The scroll view's own elements keep the outer clip; only its children are cut to its
        // rectangle.
        if (rt && scroll && scroll->enabled()) childClip = Intersect(clip, rect);
        for (const auto& child : object.children()) Visit(*child, childClip);
        if (auto* s = object.GetComponent<Selectable>();
            rt && s && s->enabled() && !s->interactable) {
            out_.push_back({UiElementKind::Dimmer, nullptr, s, rect, clip});
        }
    }

  private:
    void AddOwnElements(const GameObject& object, Rect rect, Rect clip, Vector2 scale) {
        for (auto* g : object.GetComponents<Graphic>()) {
            if (g->enabled())
                out_.push_back({UiElementKind::Graphic, g, nullptr, rect, clip, scale});
        }
        for (auto* s : object.GetComponents<Selectable>()) {
            if (s->enabled()) out_.push_back({UiElementKind::Selectable, nullptr, s, rect, clip});
        }
    }

    std::vector<UiElement>& out_;
};

// A canvas nested in another is reached by the walk from the outer one, so taking it as a root too
// would list its elements twice.
bool IsRootCanvas(const Canvas& canvas) {
    GameObject* parent = canvas.gameObject().parent();
    return canvas.isActiveAndEnabled() &&
           (parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr);
}

}  // namespace

std::vector<UiElement> UiDrawList::Build() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (IsRootCanvas(*c)) canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UiElement> elements;
    Walker walker(elements);
    const Rect screen{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    for (Canvas* c : canvases) walker.Visit(c->gameObject(), screen);
    return elements;
}

}  // namespace kage
