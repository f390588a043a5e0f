/*
 * Renders a popup twice over backdrops of different colours and compares one pixel, which tells
 * whether the popup's window is opaque without knowing its own colour. SetUp puts the backdrop on
 * the canvas before a test adds a popup, so the popup comes later among the canvas's children.
 * ExpectOpaqueAt draws through PixelOver, which recolours the shared backdrop before it renders.
 */
#include <gtest/gtest.h>

#include "content/ui/NoInternetPopupBuilder.h"
#include "content/ui/Widgets.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::content {
namespace {

// A popup over a full-screen picture whose colour the test changes: what shows through the
// popup's window shows up as a change of the window's pixels.
class PopupWindowTest : public testing::EngineTest {
  protected:
    Image* backdrop = nullptr;
    GameObject* canvas = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>(kFullScreen);
        canvas->AddComponent<Canvas>();
        backdrop = &Block(*canvas, "backdrop", kFullScreen, {1, 0, 0, 1});
    }

    [[nodiscard]] Uint32 PixelOver(Color backdropColor, int x, int y) const {
        backdrop->color = backdropColor;
        SDL_Surface* surface = CanvasRenderer::Render();
        EXPECT_NE(surface, nullptr);
        if (surface == nullptr) return 0;
        // pitch counts the bytes of a row, padding included, so a quarter of it is the row's
        // length in four-byte pixels.
        return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }

    void ExpectOpaqueAt(int x, int y) const {
        EXPECT_EQ(PixelOver({1, 0, 0, 1}, x, y), PixelOver({0, 1, 0, 1}, x, y))
            << "the backdrop shows through at " << x << ", " << y;
        // Guards the check above: if the backdrop were not drawn at all, both renders would match
        // and the window would seem opaque.
        EXPECT_NE(PixelOver({1, 0, 0, 1}, 5, 5), PixelOver({0, 1, 0, 1}, 5, 5))
            << "the shade around the window lets the backdrop show";
    }
};

TEST_F(PopupWindowTest, APopupsWindowHidesWhatIsBelowIt) {
    MakePopup(*canvas, "infoPanel", {340, 200, 600, 320}, "Information");
    ExpectOpaqueAt(640, 400);
}

TEST_F(PopupWindowTest, TheNoInternetWindowHidesWhatIsBelowIt) {
    BuildNoInternetPopup(*canvas).gameObject().SetActive(true);
    ExpectOpaqueAt(350, 540);
}

}  // namespace
}  // namespace kage::content
