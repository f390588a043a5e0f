/*
 * Draws small UI scenes, saves each as a PNG, loads it back and checks single pixels or pixel
 * counts. The fixture starts each test from a reset runtime with one canvas; Child, Fill and Label
 * hang objects on it, Shoot turns the scene into shot_, and At, Pixels, Count and Inked read that
 * picture. The readers dereference shot_, so Shoot has to come first, and again after a change to
 * the scene. Inked takes the pixel at (0, 0) as background, so a scene that uses it must leave
 * that corner empty.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace kage {
namespace {

constexpr Color kRed{1, 0, 0, 1};

// Alpha is left out, and equality is exact: one step in one channel makes two pixels different.
struct Pixel {
    Uint8 r, g, b;
    friend bool operator==(Pixel, Pixel) = default;
};

class CanvasRendererTest : public ::testing::Test {
  protected:
    // The folder is named after the running test, so tests do not overwrite each other's shots,
    // and it is removed first so that a picture from an earlier run cannot be read by mistake. It
    // is not made again here: Shoot relies on CaptureScreenshot to create it.
    void SetUp() override {
        Runtime::Reset();
        folder_ = std::filesystem::path(KAGE_BINARY_DIR) / "test-output" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
        canvas_ = &GameObject::Create("canvas");
        canvas_->AddComponent<Canvas>();
    }
    void TearDown() override { Runtime::Reset(); }

    // A null parent means the fixture's canvas. The rectangle is relative to the parent: {0, 0,
    // 600, 64} in a window at (340, 200) starts at (340, 200) on the canvas.
    GameObject& Child(std::string name, Rect rect, GameObject* parent = nullptr) {
        GameObject& object = (parent ? *parent : *canvas_).CreateChild(std::move(name));
        object.AddComponent<RectTransform>(rect);
        return object;
    }

    Image& Fill(std::string name, Rect rect, Color color, GameObject* parent = nullptr) {
        Image& image = Child(std::move(name), rect, parent).AddComponent<Image>();
        image.color = color;
        return image;
    }

    // Renders through a PNG file and reads it back, as a screenshot reader would.
    void Shoot() {
        std::filesystem::path file = folder_ / "shot.png";
        ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file));
        shot_.reset(IMG_Load(file.c_str()));
        ASSERT_NE(shot_, nullptr) << IMG_GetError();
        ASSERT_EQ(shot_->w, 1280);
        ASSERT_EQ(shot_->h, 720);
        // At reads pixels as 32-bit values, so whatever layout the PNG loader chose is converted
        // to one of four bytes. The conversion finishes before reset frees the old surface, so
        // reading from shot_ here is valid.
        shot_.reset(SDL_ConvertSurfaceFormat(shot_.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    // The pitch is in bytes and may include padding, so a row is pitch / 4 pixels long rather than
    // the width. x must lie in 0..1279 and y in 0..719.
    [[nodiscard]] Pixel At(int x, int y) const {
        Uint32 raw = static_cast<const Uint32*>(shot_->pixels)[y * (shot_->pitch / 4) + x];
        Pixel p{};
        SDL_GetRGB(raw, shot_->format, &p.r, &p.g, &p.b);
        return p;
    }

    // Pixels inside `area` for which `test` holds.
    template <class Test>
    [[nodiscard]] int Count(Rect area, Test test) const {
        int count = 0;
        for (const Pixel& p : Pixels(area)) count += test(p) ? 1 : 0;
        return count;
    }

    // Pixels inside `area` that differ from the background.
    [[nodiscard]] int Inked(Rect area) const {
        Pixel background = At(0, 0);
        return Count(area, [&](Pixel p) { return !(p == background); });
    }

    // Goes row by row with the right and bottom edges left out: {100, 100, 50, 50} covers 100..149
    // both ways. The fixed order lets two shots of the same area be compared with ==. The area
    // must lie inside the picture.
    [[nodiscard]] std::vector<Pixel> Pixels(Rect area) const {
        std::vector<Pixel> pixels;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                pixels.push_back(At(x, y));
        }
        return pixels;
    }

    Text& Label(Rect rect, std::string value, int fontSize = 28) {
        Text& text = Child("label", rect).AddComponent<Text>();
        text.text = std::move(value);
        text.fontSize = fontSize;
        return text;
    }

    // SDL allocates surfaces itself, so they must go back through SDL_FreeSurface and not delete.
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::filesystem::path folder_;
    // Borrowed: the scene owns the object, and SetUp makes a new one after each reset.
    GameObject* canvas_ = nullptr;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> shot_;
};

// A fill method with one point that a half fill must cover and one it must leave bare.
struct FillCase {
    FillMethod method;
    Vector2 filledPoint;  // inside a 200x200 image at (100, 100)
    Vector2 emptyPoint;
};

TEST_F(CanvasRendererTest, HalfFilledImageIsColouredOnOneSideOnly) {
    const FillCase cases[] = {
        {FillMethod::Horizontal, {110, 200}, {290, 200}},
        {FillMethod::Vertical, {200, 290}, {200, 110}},
        {FillMethod::Radial360, {290, 110}, {110, 290}},  // clockwise from the top: the right half
    };
    // The image spans 100..300 both ways, so half is 100 pixels. Horizontal fills from the left (x
    // = 110 is red, 290 bare); Vertical fills from the bottom (y = 290 is red, 110 bare).
    Image& image = Fill("bar", {100, 100, 200, 200}, kRed);
    image.type = ImageType::Filled;
    image.SetFillAmount(0.5f);
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        Shoot();
        auto method = static_cast<int>(c.method);
        EXPECT_EQ(At(static_cast<int>(c.filledPoint.x), static_cast<int>(c.filledPoint.y)),
                  (Pixel{255, 0, 0}))
            << "method " << method;
        EXPECT_EQ(At(static_cast<int>(c.emptyPoint.x), static_cast<int>(c.emptyPoint.y)), At(0, 0))
            << "method " << method;
    }
    // Outside the image nothing is drawn, whatever the fill.
    image.SetFillAmount(0.9f);
    Shoot();
    // The last method of the loop, Radial360, is still set. The two areas are the strip above the
    // image and the one to its right.
    EXPECT_EQ(Inked({0, 0, 1280, 100}), 0);
    EXPECT_EQ(Inked({300, 100, 980, 200}), 0);
}

TEST_F(CanvasRendererTest, SpriteColourIsTintedAndUnknownSpritesAreMagenta) {
    Fill("plain", {0, 100, 50, 50}, {0, 0, 1, 1});
    // The tint multiplies the sprite's colour, so white times red gives pure red.
    Fill("tinted", {100, 100, 50, 50}, {1, 0, 0, 1}).sprite = "white";
    Fill("unknown", {200, 100, 50, 50}, Color::white()).sprite = "no_such_sprite";
    Shoot();
    EXPECT_EQ(At(25, 125), (Pixel{0, 0, 255}));
    EXPECT_EQ(At(125, 125), (Pixel{255, 0, 0}));
    EXPECT_EQ(At(225, 125), (Pixel{255, 0, 255}));
    // The magenta square shows that a sprite is missing; the log has to say which one.
    EXPECT_TRUE(Debug::Contains("no_such_sprite"));
}

TEST_F(CanvasRendererTest, TheLockIsADrawnPadlock) {
    ASSERT_NE(SpriteCatalog::Find("lock"), nullptr);
    EXPECT_EQ(SpriteCatalog::Find("lock")->glyph, "") << "no glyph that could be missing";
    Fill("lockImage", {100, 100, 100, 100}, Color::white()).sprite = "lock";
    Shoot();
    // The lock is drawn on a tile that fills the image. This point near the corner gives the
    // tile's colour, which must also show through the gap inside the shackle.
    const Pixel tile = At(105, 105);
    // Light pixels count as the lock's lines; blue is not looked at.
    auto inked = [&](int x, int y) { return At(x, y).r > 200 && At(x, y).g > 200; };
    EXPECT_TRUE(inked(150, 121)) << "the top of the shackle";
    EXPECT_TRUE(inked(134, 140) && inked(166, 140)) << "the shackle's legs";
    EXPECT_EQ(At(150, 134), tile) << "inside the shackle";
    EXPECT_TRUE(inked(130, 170) && inked(170, 180)) << "the body";
    EXPECT_LT(At(150, 163).r, 40) << "the keyhole";
    EXPECT_FALSE(Debug::Contains("unknown"));
}

TEST_F(CanvasRendererTest, ADiscImageIsRoundInItsOwnColour) {
    Fill("dot", {100, 100, 100, 100}, {0, 1, 0, 1}).sprite = "disc";
    Shoot();
    // The disc has its centre at (150, 150) and radius 50. The points at 103 and 197 are 47 away
    // and inside; a corner such as (102, 102) is about 68 away, so a square image would fail
    // there.
    EXPECT_EQ(At(150, 150), (Pixel{0, 255, 0}));
    EXPECT_EQ(At(150, 103), (Pixel{0, 255, 0})) << "the top of the circle";
    EXPECT_EQ(At(197, 150), (Pixel{0, 255, 0})) << "its right";
    for (auto [x, y] : {std::pair{102, 102}, {197, 102}, {102, 197}, {197, 197}})
        EXPECT_EQ(At(x, y), At(0, 0)) << "corner " << x << "," << y << " stays background";
}

TEST_F(CanvasRendererTest, ButtonThatIsNotInteractableIsDimmed) {
    GameObject& object = Child("OnClick_Buy", {100, 100, 200, 80});
    object.AddComponent<Image>().sprite = "button";
    auto& button = object.AddComponent<Button>();
    Shoot();
    // The same pixel is read before and after with only interactable changed, so the test does not
    // depend on the button's actual colour. A lit red of 200 would have to fall below 150.
    Pixel lit = At(150, 140);
    button.interactable = false;
    Shoot();
    Pixel dim = At(150, 140);
    EXPECT_LT(dim.r, lit.r * 0.75);
    EXPECT_EQ(At(350, 140), At(0, 0)) << "only the button is dimmed";
}

TEST_F(CanvasRendererTest, TextIsDrawnInsideItsRectangle) {
    const char* samples[] = {"Mission complete", "नमस्ते निंजा", "忍者の道", "ﻣﺮﺣﺒﺎ"};
    // The box covers y 300..399. The checks look for ink in the full-width strips above and below
    // it, so marks stacked over or under the letters must stay inside as well.
    Rect rect{400, 300, 300, 100};
    Text& text = Label(rect, "");
    for (const char* sample : samples) {
        text.text = sample;
        Shoot();
        EXPECT_GT(Inked(rect), 200) << sample;
        EXPECT_EQ(Inked({0, 0, 1280, rect.y}), 0) << sample;
        EXPECT_EQ(Inked({0, rect.y + rect.height, 1280, 720 - rect.y - rect.height}), 0) << sample;
    }
    // Left alignment keeps the ink in the left part of a wide box.
    text.text = "Go";
    text.alignment = TextAlignment::Left;
    Shoot();
    // "Go" must leave its ink in the first 60 pixels and none from x = 500 on; centred text would
    // sit around x = 550.
    EXPECT_GT(Inked({rect.x, rect.y, 60, rect.height}), 50);
    EXPECT_EQ(Inked({rect.x + 100, rect.y, rect.width - 100, rect.height}), 0);
}

TEST_F(CanvasRendererTest, AScaledWindowDrawsItsChildrenAndTheirTextScaled) {
    // The window's centre is (340 + 300, 200 + 160) = (640, 360), the fixed point of the scaling
    // below.
    GameObject& window = Child("window", {340, 200, 600, 320});
    Fill("header", {0, 0, 600, 64}, kRed, &window);
    Text& title = Child("titleText", {0, 100, 600, 100}, &window).AddComponent<Text>();
    title.text = "Information";
    title.fontSize = 60;
    Shoot();
    // The title's box starts 100 below the window's top, so at full size it covers y 300..400 on
    // the canvas.
    const int fullInk = Inked({340, 300, 600, 100});

    window.transform().localScale = {0.5f, 0.5f, 1};
    Shoot();
    // Scaled about the window's centre (640, 360): the header covers 490..790 x 280..312.
    EXPECT_EQ(At(495, 285), (Pixel{255, 0, 0}));
    EXPECT_EQ(At(785, 308), (Pixel{255, 0, 0}));
    EXPECT_EQ(Inked({340, 200, 600, 80}), 0) << "nothing sticks out above the window";
    EXPECT_EQ(Inked({340, 312, 150, 200}) + Inked({790, 312, 150, 200}), 0);
    // The label shrinks with it: about a quarter of the ink, all inside the scaled window.
    const int halfInk = Inked({490, 330, 300, 50});
    EXPECT_GT(halfInk, fullInk / 8);
    EXPECT_LT(halfInk, fullInk / 2);
}

TEST_F(CanvasRendererTest, LongTextWrapsWithinTheWidth) {
    Rect rect{100, 100, 200, 400};
    Label(rect, "Defeat every guard before the bell rings at dawn", 24);
    Shoot();
    EXPECT_GT(Inked(rect), 500);
    // A line that did not wrap would run past x = 300 into this area.
    EXPECT_EQ(Inked({rect.x + rect.width, 0, 1280 - rect.x - rect.width, 720}), 0);
    EXPECT_EQ(Inked({0, 0, rect.x, 720}), 0);
}

// Text taller than its rectangle hangs from the top: a two-line caption under an icon runs on
// downwards, never up into the icon.
TEST_F(CanvasRendererTest, TextTallerThanItsRectangleGrowsDownward) {
    // The box is one line high (y 300..330). The caption is too wide for 120 pixels at this size,
    // so its second line has to land in the 40 pixels below.
    Rect rect{500, 300, 120, 30};
    Rect below{rect.x, rect.y + rect.height, rect.width, 40};
    Text& caption = Label(rect, "DAILY REWARD", 24);
    Shoot();
    EXPECT_EQ(Inked({0, 0, 1280, rect.y}), 0);
    EXPECT_GT(Inked(below), 50) << "the second line";
    // Text that fits stays centred.
    caption.text = "PLAY";
    Shoot();
    EXPECT_EQ(Inked(below), 0);
    EXPECT_GT(Inked(rect), 50);
}

// Latin beside Chinese keeps its own face: its pixels are those of the Latin word alone.
TEST_F(CanvasRendererTest, LatinInAMixedLabelLooksAsItDoesAlone) {
    Rect latin{100, 100, 80, 60};
    Text& text = Label({100, 100, 600, 60}, "Ninja");
    // Left alignment starts the word at the same x in both shots. Centred, the longer text would
    // shift it and the pixels could not match.
    text.alignment = TextAlignment::Left;
    Shoot();
    const std::vector<Pixel> alone = Pixels(latin);
    text.text = "Ninja 忍者";
    Shoot();
    // Exact equality, smoothed edges included, so even a slightly different face or baseline
    // fails.
    EXPECT_EQ(Pixels(latin), alone);
    EXPECT_GT(Inked({200, 100, 100, 60}), 100) << "the Chinese is drawn too";
}

// Emoji come in colour: a white label's emoji has saturated pixels; nothing is a hollow box.
TEST_F(CanvasRendererTest, EmojiAreDrawnInColour) {
    Rect rect{100, 100, 300, 60};
    Label(rect, "😀🥷");
    Shoot();
    // Low blue beside high red rules out white text and its grey edges, where the three channels
    // are about equal.
    const auto yellow = [](Pixel p) { return p.r > 180 && p.g > 120 && p.b < 80; };  // the smiley
    EXPECT_GT(Count(rect, yellow), 100);
}

TEST_F(CanvasRendererTest, HigherCanvasCoversLowerAndLaterSiblingCoversEarlier) {
    // The fixture's canvas comes first in the scene but sorts above the later one.
    canvas_->GetComponent<Canvas>()->sortingOrder = 1;
    Fill("popup", {120, 0, 100, 100}, kRed);
    GameObject& base = GameObject::Create("base");
    base.AddComponent<Canvas>();
    Fill("first", {0, 0, 100, 100}, {0, 1, 0, 1}, &base);
    Fill("second", {50, 0, 100, 100}, {0, 0, 1, 1}, &base);
    Shoot();
    // Green covers x 0..100, blue 50..150 and red 120..220. At 25 there is only green; at 75 the
    // later sibling, blue, hides green; at 130 the higher canvas, red, hides blue.
    EXPECT_EQ(At(25, 50), (Pixel{0, 255, 0}));
    EXPECT_EQ(At(75, 50), (Pixel{0, 0, 255}));
    EXPECT_EQ(At(130, 50), (Pixel{255, 0, 0}));
}

TEST_F(CanvasRendererTest, ScrollViewCutsOffItsContent) {
    GameObject& viewport = Child("viewport", {100, 100, 200, 100});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    GameObject& content = Child("content", {0, 0, 200, 600}, &viewport);
    scroll.content = content.GetComponent<RectTransform>();
    // The row lies at y 150..250 on the canvas and the viewport ends at 200, so only its upper
    // half may show.
    Child("row", {0, 50, 200, 100}, &content).AddComponent<Image>().color = kRed;
    // A nested scroll view, at first wholly outside the outer one.
    GameObject& inner = Child("inner", {0, 500, 200, 100}, &content);
    inner.AddComponent<ScrollRect>();
    Child("innerRow", {0, 0, 200, 100}, &inner).AddComponent<Image>().color = kRed;
    Shoot();
    EXPECT_EQ(At(150, 180), (Pixel{255, 0, 0}));
    EXPECT_EQ(Inked({0, 200, 1280, 520}), 0) << "nothing below the viewport";

    // Content 600 high in a viewport of 100 can move by 500. At 1 it is fully scrolled, so the
    // inner view rises from 600 to 100 and fills the viewport.
    scroll.normalizedPosition = {0, 1};  // the inner view moves in, the first row out
    Runtime::Tick(1.0f / 60);
    Shoot();
    EXPECT_EQ(At(150, 150), (Pixel{255, 0, 0}));
    EXPECT_EQ(Inked({0, 0, 1280, 100}), 0) << "nothing above the viewport";
    EXPECT_EQ(Inked({0, 200, 1280, 520}), 0);
}

TEST_F(CanvasRendererTest, WidgetsShowTheirState) {
    auto& slider = Child("slider", {100, 100, 400, 40}).AddComponent<Slider>();
    slider.SetValue(0.5f);
    auto& toggle = Child("toggle", {100, 200, 60, 60}).AddComponent<Toggle>();
    Shoot();
    // At half value the fill of the 400-wide slider ends near x = 300, so 150 is filled and 450 is
    // bare track. Colours are compared with each other and not with fixed values, so restyling the
    // widgets keeps the test valid.
    Pixel filled = At(150, 120);
    Pixel track = At(450, 120);
    Pixel boxOff = At(130, 230);
    EXPECT_NE(filled, track);
    toggle.SetIsOn(true);
    slider.SetValue(1);
    Shoot();
    EXPECT_NE(At(130, 230), boxOff);
    // At full value the fill reaches the point that was track before and gives it the same colour.
    EXPECT_EQ(At(450, 120), filled);
}

TEST_F(CanvasRendererTest, ScreenshotFailureIsReported) {
    std::filesystem::create_directories(folder_);
    // A plain file stands where the path needs a directory, so the write fails whatever the user's
    // permissions. The temporary stream closes at the end of the statement, so the file exists
    // before the capture.
    std::ofstream(folder_ / "file") << "x";
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(folder_ / "file" / "shot.png"));
    EXPECT_TRUE(Debug::Contains("Screenshot cannot be written"));
}

}  // namespace
}  // namespace kage
