#pragma once
// The flattened UI of every loaded scene in draw order: what the renderer paints front to
// back and what touches are tested against (back to front). Pointers are valid only during
// the call that built the list.
#include <vector>

#include "engine/core/Math.h"

namespace kage {

class Graphic;
class Selectable;

enum class UiElementKind {
    Graphic,     // a Text or an Image
    Selectable,  // a widget's own area (after the graphics of its object, before its children)
    Dimmer,      // over a non-interactable widget and everything below it
};

struct UiElement {
    UiElementKind kind;
    Graphic* graphic = nullptr;        // for Graphic
    Selectable* selectable = nullptr;  // for Selectable and Dimmer
    Rect rect;                         // canvas coordinates
    Rect clip;                         // visible area: the canvas cut by enclosing scroll views
    Vector2 scale{1, 1};               // the object's scale on the canvas (RectTransform)

    // Visible and under the point.
    [[nodiscard]] bool Hit(Vector2 canvasPoint) const {
        return rect.Contains(canvasPoint) && clip.Contains(canvasPoint);
    }
};

class UiDrawList {
  public:
    // Active and enabled canvases by sortingOrder (stable over scene order), each walked over
    // its active objects, parents before children.
    [[nodiscard]] static std::vector<UiElement> Build();
};

}  // namespace kage
