/*
 * Draws one lit scene twice, first with a window open and then without, and compares the two
 * pictures byte by byte. Picture copies the frame out, so the first result can be kept while the
 * second is drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/WorldRenderer.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

std::vector<uint8_t> Picture() {
    SDL_Surface* frame = WorldRenderer::Capture(320, 180);
    std::vector<uint8_t> bytes;
    // An empty result makes the caller's size check fail, so a failed capture is reported there.
    if (frame == nullptr || frame->w != 320) return bytes;
    for (int y = 0; y < frame->h; ++y) {
        // Copied row by row because the pitch can be longer than the 320 × 4 bytes of pixels.
        auto* row = static_cast<uint8_t*>(frame->pixels) + y * frame->pitch;
        bytes.insert(bytes.end(), row, row + frame->w * 4);
    }
    return bytes;
}

// Runs where there is a display (under Xvfb, for one): the window's context and the headless one
// draw the same frame.
TEST(WindowPictureTest, TheWindowDrawsWhatHeadlessDraws) {
    // Without a display there is no window to compare with, so the test is skipped, not failed.
    if (!Window::DisplayAvailable()) GTEST_SKIP() << "needs a display";
    Runtime::Reset();
    GameObject& eye = GameObject::Create("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    eye.transform().localPosition = {0, 3, -8};
    eye.transform().LookAt({0, 0.5f, 0});
    GameObject::Create("Sun").AddComponent<Light>().transform().LookAt(Vector3{-1, -1.4f, 0.6f});
    GameObject& box = GameObject::Create("box");
    box.transform().localPosition = {0, 0.5f, 0};
    box.AddComponent<MeshRenderer>().mesh = MeshPrimitives::Box();
    GameObject& ground = GameObject::Create("ground");
    ground.transform().localScale = {30, 1, 30};
    ground.AddComponent<MeshRenderer>().mesh = MeshPrimitives::Plane();

    ASSERT_TRUE(Window::Open("Kage test"));
    Window::Present();
    std::vector<uint8_t> window = Picture();
    // The window must be closed before the second capture, or both pictures would be drawn with it
    // open.
    Window::Close();
    std::vector<uint8_t> headless = Picture();
    // Sizes come first: two empty pictures would pass the loop below with no difference at all.
    ASSERT_EQ(window.size(), 320u * 180u * 4u);
    ASSERT_EQ(headless.size(), window.size());
    int worst = 0;
    for (size_t i = 0; i < window.size(); ++i)
        worst = std::max(worst, std::abs(window[i] - headless[i]));
    // Each channel may differ by up to 2 of 255, which allows for rounding.
    EXPECT_LE(worst, 2);
    WorldRenderer::Shutdown();
    Runtime::Reset();
}

}  // namespace
}  // namespace kage
