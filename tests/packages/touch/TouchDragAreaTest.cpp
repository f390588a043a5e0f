#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiInput.h"
#include "packages/touch/TouchAxes.h"
#include "packages/touch/TouchDragArea.h"
#include "tests/packages/touch/TouchScene.h"

namespace kage {
namespace {

// Records what game code reads from the drag axes each frame.
class AxisReader : public Behaviour {
  public:
    std::vector<Vector2> seen;
    void Update() override {
        seen.push_back(
            {TouchAxes::GetAxis(TouchAxes::kMouseX), TouchAxes::GetAxis(TouchAxes::kMouseY)});
    }
};

class TouchDragAreaTest : public TouchScene {
  protected:
    void SetUp() override {
        TouchScene::SetUp();
        GameObject& area = MakeChild(*canvas, "stage", {400, 200, 480, 300});
        area.AddComponent<Image>();
        drag = &area.AddComponent<TouchDragArea>();
        MakeImage(area, "floor", {0, 250, 480, 50});  // a picture on the stage takes the drag too
        reader = &GameObject::Create("reader").AddComponent<AxisReader>();
    }

    TouchDragArea* drag = nullptr;
    AxisReader* reader = nullptr;
};

TEST_F(TouchDragAreaTest, EachFrameTheAxesHoldWhatTheFingerMovedSinceTheLastOne) {
    ASSERT_TRUE(UiInput::PointerDown(0, {500, 470}));  // on the floor picture
    EXPECT_TRUE(drag->IsDragging());
    UiInput::PointerMove(0, {540, 470});
    UiInput::PointerMove(0, {600, 450});  // two moves in one frame add up
    Frames(1);
    UiInput::PointerMove(0, {600, 650});  // outside the area the finger still drags
    Frames(1);
    Frames(1);  // held still
    UiInput::PointerUp(0, {600, 650});
    UiInput::PointerMove(0, {900, 650});
    Frames(1);

    const float unit = TouchAxes::kDragPixelsPerUnit;
    const std::vector<Vector2> expected = {
        {100 / unit, 20 / unit},  // right and up are positive
        {0, -200 / unit},
        {0, 0},
        {0, 0},  // the lifted finger no longer drags
    };
    EXPECT_EQ(reader->seen, expected);
}

TEST_F(TouchDragAreaTest, AHiddenAreaTakesNoDrag) {
    drag->gameObject().SetActive(false);
    EXPECT_FALSE(UiInput::PointerDown(0, {500, 300}));
    UiInput::PointerMove(0, {600, 300});
    Frames(1);
    EXPECT_EQ(reader->seen.back(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace kage
