/*
 * Checks how the 1280x720 canvas is fitted into windows of other sizes, how window points map back
 * to it, and that no display is reported once both display variables are unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Letterbox.h"
#include "engine/render/Window.h"

namespace kage {
namespace {

struct LetterboxCase {
    int width, height;
    Rect area;
    Vector2 windowPoint;
    Vector2 canvasPoint;
};

TEST(LetterboxTest, WindowPointsMapBackToTheCanvas) {
    const LetterboxCase cases[] = {
        {1280, 720, {0, 0, 1280, 720}, {640, 360}, {640, 360}},
        {640, 360, {0, 0, 640, 360}, {320, 90}, {640, 180}},
        {1920, 720, {320, 0, 1280, 720}, {330, 10}, {10, 10}},    // bars left and right
        {1280, 1024, {0, 152, 1280, 720}, {100, 152}, {100, 0}},  // bars above and below
    };
    for (const auto& c : cases) {
        // At 1920x720 the spare 640 pixels make two bars of 320, so window x 330 is canvas x 10.
        // At 640x360 the scale is a half, so (320, 90) becomes (640, 180).
        EXPECT_EQ(Letterbox::Fit(c.width, c.height), c.area) << c.width << "x" << c.height;
        auto mapped = Letterbox::ToCanvas(c.windowPoint, c.width, c.height);
        ASSERT_TRUE(mapped.has_value()) << c.width << "x" << c.height;
        EXPECT_EQ(*mapped, c.canvasPoint) << c.width << "x" << c.height;
    }
    EXPECT_FALSE(Letterbox::ToCanvas({100, 300}, 1920, 720).has_value()) << "on a bar";
    EXPECT_FALSE(Letterbox::ToCanvas({100, 100}, 1280, 1024).has_value()) << "on a bar";
    EXPECT_FALSE(Letterbox::ToCanvas({0, 0}, 0, 0).has_value()) << "minimised";
}

TEST(WindowTest, NoDisplayWithoutADisplayServer) {
    // Both variables stay unset for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(Window::DisplayAvailable());
}

}  // namespace
}  // namespace kage
