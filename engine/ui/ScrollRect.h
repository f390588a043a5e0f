#pragma once
// A viewport (this object's RectTransform) that shows part of a larger content rectangle and
// clips everything below it. normalizedPosition picks the part: (0, 0) shows the content's
// top-left corner, (1, 1) its bottom-right. Applied each frame while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace kage {

class ScrollRect final : public Behaviour {
  public:
    Ref<RectTransform> content;  // a child of this object
    bool horizontal = true;      // axes that are off keep the content's offset
    bool vertical = true;
    Vector2 normalizedPosition;  // 0..1 on each axis

    // Moves the view by canvas pixels (positive: towards the content's bottom-right).
    void ScrollBy(Vector2 pixels);
    // Places the content for normalizedPosition now.
    void UpdateContent();

    void LateUpdate() override { UpdateContent(); }

  private:
    // How far the content reaches past the viewport on each axis (0 when it fits).
    [[nodiscard]] Vector2 Overflow() const;
};

}  // namespace kage
