/*
 * Checks which graphic or control lies under a canvas point, and whether a touch there has an
 * effect. Tests build small trees with the UiScene helpers and query them through UiInput, which
 * must respect sibling order, canvas sorting, scale, visibility and scrolling. Many steps change
 * the same tree and ask again, so the order of lines inside a test matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiScene.h"

namespace kage {
namespace {

class HitTest : public UiScene {};

TEST_F(HitTest, LaterSiblingIsOnTopOfEarlierOne) {
    GameObject& canvas = MakeCanvas("canvas");
    Image& first = MakeImage(canvas, "first", {100, 100, 200, 200});
    Image& second = MakeImage(canvas, "second", {200, 200, 200, 200});
    // The images overlap from 200 to 300 on both axes. This point lies in both of them, and (150,
    // 150) only in the first.
    EXPECT_EQ(UiInput::RaycastAt({250, 250}), &second);
    EXPECT_EQ(UiInput::RaycastAt({150, 150}), &first);
    EXPECT_EQ(UiInput::RaycastAt({50, 50}), nullptr);
    // A later sibling covers an earlier sibling's children too, until the order changes.
    Image& child = MakeImage(first.gameObject(), "child", {100, 100, 50, 50});
    EXPECT_EQ(UiInput::RaycastAt({210, 210}), &second);
    // Moving the parent to the end brings its child along, above the second image.
    first.gameObject().transform().SetAsLastSibling();
    EXPECT_EQ(UiInput::RaycastAt({210, 210}), &child);
}

TEST_F(HitTest, AChildFollowsItsParentsScaleAboutTheParentsCentre) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& window = MakeChild(canvas, "window", {340, 200, 600, 320});
    Image& header = MakeImage(window, "header", {0, 0, 600, 64});
    Image& corner = MakeImage(header.gameObject(), "corner", {560, 0, 40, 64});
    window.transform().localScale = {0.5f, 0.5f, 1};

    // The window shrinks about its centre (640, 360) and its children with it.
    EXPECT_EQ(window.GetComponent<RectTransform>()->WorldRect(), (Rect{490, 280, 300, 160}));
    EXPECT_EQ(header.GetComponent<RectTransform>()->WorldRect(), (Rect{490, 280, 300, 32}));
    // The corner's offset shrinks as well: 490 + 560 * 0.5 = 770.
    EXPECT_EQ(corner.GetComponent<RectTransform>()->WorldRect(), (Rect{770, 280, 20, 32}));
    EXPECT_EQ(UiInput::RaycastAt({780, 290}), &corner);
    EXPECT_EQ(UiInput::RaycastAt({900, 220}), nullptr) << "where the unscaled header was";

    // Scales along the way multiply; a mirrored scale covers the same area.
    header.gameObject().transform().localScale = {-2, 1, 1};
    // Horizontally -2 * 0.5 is -1, but the scale is reported by its size, so 1 is expected.
    EXPECT_EQ(corner.GetComponent<RectTransform>()->WorldScale(), (Vector2{1, 0.5f}));
    EXPECT_EQ(header.GetComponent<RectTransform>()->WorldRect(), (Rect{340, 280, 600, 32}));
    // Mirroring about the header's centre at x = 640 moves the corner from the right end to the
    // left one, 340 to 380.
    EXPECT_EQ(corner.GetComponent<RectTransform>()->WorldRect(), (Rect{340, 280, 40, 32}));
}

TEST_F(HitTest, HigherSortingOrderWinsOverSceneOrder) {
    // The canvas with the higher order is created first, so scene order alone would pick the other
    // one.
    GameObject& front = MakeCanvas("front", 5);
    GameObject& back = MakeCanvas("back", 0);
    Image& onFront = MakeImage(front, "a", {0, 0, 100, 100});
    MakeImage(back, "b", {0, 0, 100, 100});
    EXPECT_EQ(UiInput::RaycastAt({50, 50}), &onFront);

    // Equal orders: the canvas later in the scene is on top.
    GameObject& later = MakeCanvas("later", 5);
    Image& onLater = MakeImage(later, "c", {0, 0, 100, 100});
    EXPECT_EQ(UiInput::RaycastAt({50, 50}), &onLater);
}

TEST_F(HitTest, HiddenDisabledAndNonTargetGraphicsLetTouchesThrough) {
    GameObject& canvas = MakeCanvas("canvas");
    // Comes first among its siblings and thus lies at the bottom. It is hit only if every image
    // above it lets the touch through, each for a different reason.
    Image& below = MakeImage(canvas, "below", {0, 0, 100, 100});
    Image& hidden = MakeImage(canvas, "hidden", {0, 0, 100, 100});
    GameObject& parent = MakeChild(canvas, "parent", {0, 0, 100, 100});
    MakeImage(parent, "underHiddenParent", {0, 0, 100, 100});
    Image& notTarget = MakeImage(canvas, "notTarget", {0, 0, 100, 100});
    Image& disabled = MakeImage(canvas, "disabled", {0, 0, 100, 100});

    hidden.gameObject().SetActive(false);
    parent.SetActive(false);
    notTarget.raycastTarget = false;
    disabled.SetEnabled(false);
    EXPECT_EQ(UiInput::RaycastAt({50, 50}), &below);

    // Switching off the canvas component takes all its graphics out of reach, even though their
    // objects stay active.
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(UiInput::RaycastAt({50, 50}), nullptr);
}

TEST_F(HitTest, TouchReachesTheButtonOfALabelButNotThroughACover) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& buttonObject = MakeChild(canvas, "OnClick_Play", {100, 100, 200, 80});
    buttonObject.AddComponent<Image>();
    auto& button = buttonObject.AddComponent<Button>();
    // The label covers the whole button and has no Button itself, so the touch has to find the one
    // on its parent.
    MakeChild(buttonObject, "label", {0, 0, 200, 80}).AddComponent<Text>().text = "Play";
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    EXPECT_EQ(UiInput::SelectableAt({150, 140}), &button);
    EXPECT_TRUE(UiInput::Touch({150, 140}));
    EXPECT_EQ(clicks, 1);

    // A plain image on top blocks the touch although it has nothing to press: the search does not
    // go on to what lies beneath.
    Image& cover = MakeImage(canvas, "cover", {0, 0, 1280, 720});
    EXPECT_EQ(UiInput::SelectableAt({150, 140}), nullptr);
    EXPECT_FALSE(UiInput::Touch({150, 140}));
    cover.gameObject().SetActive(false);
    // With the cover gone, the last touch fails only because the button's own object is inactive.
    // The count stays at 1.
    buttonObject.SetActive(false);
    EXPECT_FALSE(UiInput::Touch({150, 140}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTest, ScrolledOutContentIsNotTouched) {
    GameObject& canvas = MakeCanvas("canvas");
    GameObject& viewport = MakeChild(canvas, "viewport", {100, 100, 200, 100});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    GameObject& content = MakeChild(viewport, "content", {0, 0, 200, 500});
    scroll.content = content.GetComponent<RectTransform>();
    Image& top = MakeImage(content, "top", {0, 0, 200, 100});
    Image& bottom = MakeImage(content, "bottom", {0, 400, 200, 100});

    EXPECT_EQ(UiInput::RaycastAt({150, 150}), &top);
    EXPECT_EQ(UiInput::RaycastAt({150, 250}), nullptr) << "below the viewport";

    // Position 1 is the far end: the content is 500 high in a viewport of 100, so it moves up by
    // 400. That brings the bottom image to 100..200 on the canvas, where the top one was.
    scroll.normalizedPosition = {0, 1};
    Runtime::Tick(1.0f / 60);
    EXPECT_EQ(content.GetComponent<RectTransform>()->rect.y, -400);
    EXPECT_EQ(UiInput::RaycastAt({150, 150}), &bottom);
}

}  // namespace
}  // namespace kage
