/*
 * Renders small 3D scenes with WorldRenderer::Capture and checks the colours of single pixels and
 * the renderer's own counters. The fixture sets up a tagged main camera and a sun; a test adds
 * meshes, calls Shoot to copy a frame into pixels_, then reads it back by pixel or by world point.
 * Each Shoot overwrites pixels_, so a test that compares two pictures must keep the earlier
 * colours in locals. Camera and settings have to be final before Shoot, because world points are
 * projected with the camera as it stands when they are read.
 */
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

// The frame has the canvas's 16:9 shape at an eighth of its 1280x720 size, so canvas x 640 is
// pixel column 80.
constexpr int kWidth = 160;
constexpr int kHeight = 90;

// Channels are signed ints in 0..255, so that differences can go below zero before std::abs. Alpha
// is not kept, so equality compares colour alone.
struct Rgb {
    int r = 0, g = 0, b = 0;
    [[nodiscard]] int sum() const { return r + g + b; }
    friend bool operator==(Rgb, Rgb) = default;
};

// Sums the three channel differences, from 0 for equal colours to 765 for black against white. A
// tolerance of 9 therefore allows about 3 per channel.
int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Takes red from the highest of the three colour bytes and drops alpha: 0x0b0b0e becomes 11, 11,
// 14.
Rgb Unpack(uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xff), static_cast<int>((argb >> 8) & 0xff),
            static_cast<int>(argb & 0xff)};
}

// Adding 0.5 before the cast rounds to the nearest step: 0.45 * 255 = 114.75 gives 115, where
// plain truncation would give 114. Alpha is ignored.
Rgb Of(Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

// A small world: a camera 8 m back and 3 m up looking at the origin, a sun from the upper
// left (+x side) and a ground plane.
class WorldRendererTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& eye = GameObject::Create("Main Camera");
        // The tag makes this the main camera; tests that want the canvas alone take it away again.
        eye.tag = "MainCamera";
        camera_ = &eye.AddComponent<Camera>();
        eye.transform().localPosition = {0, 3, -8};
        eye.transform().LookAt({0, 0.5f, 0});
        GameObject& sunObject = GameObject::Create("Sun");
        sun_ = &sunObject.AddComponent<Light>();
        // Looking from the origin at this point makes the light travel down, towards -x and +z.
        sunObject.transform().LookAt(Vector3{-1, -1.4f, 0.6f});
    }
    // The base class takes the engine down first, and only then is the renderer shut down.
    void TearDown() override {
        EngineTest::TearDown();
        WorldRenderer::Shutdown();
    }

    // Each object gets a Material of its own, so changing the colour or glow of one leaves the
    // others alone, while the mesh is passed in and can be shared.
    MeshRenderer& Add(std::string name, std::shared_ptr<const Mesh> mesh, Vector3 at,
                      Color color, Vector3 scale = Vector3::one()) {
        GameObject& object = GameObject::Create(std::move(name));
        object.transform().localPosition = at;
        object.transform().localScale = scale;
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        auto material = std::make_shared<Material>();
        material->color = color;
        renderer.SetMaterial(material);
        return renderer;
    }
    // Lies at height 0, so the tests can read it at world points with y = 0.
    MeshRenderer& Ground() {
        return Add("ground", MeshPrimitives::Plane(), {0, 0, 0}, {0.45f, 0.42f, 0.38f, 1},
                   {60, 1, 60});
    }

    // Returns void because the ASSERT macros need that. A failed one leaves Shoot before pixels_
    // is written. The size checks also catch a frame that holds only the canvas, since that one
    // comes as 1280x720.
    void Shoot() {
        SDL_Surface* frame = WorldRenderer::Capture(kWidth, kHeight);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->w, kWidth);
        ASSERT_EQ(frame->h, kHeight);
        pixels_.assign(static_cast<size_t>(kWidth * kHeight), 0);
        // Rows are copied one by one because the surface's pitch may be larger than the 640 bytes
        // of visible pixels in a row.
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&pixels_[static_cast<size_t>(y * kWidth)],
                        static_cast<uint8_t*>(frame->pixels) + y * frame->pitch, kWidth * 4);
        // To look at the pictures: KAGE_WORLD_SHOTS=FOLDER.
        if (const char* folder = std::getenv("KAGE_WORLD_SHOTS")) {
            std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            // The counter keeps several pictures of one test apart: the test's name followed by
            // -1.png, -2.png and so on.
            name += "-" + std::to_string(++shots_) + ".png";
            IMG_SavePNG(frame, (std::string(folder) + "/" + name).c_str());
        }
    }
    // Row-major lookup without a range check: x must be in 0..159, y in 0..89, and Shoot must have
    // run. At(80, 45) reads index 45 * 160 + 80 = 7280.
    [[nodiscard]] Rgb At(int x, int y) const { return Unpack(pixels_[static_cast<size_t>(y * kWidth + x)]); }
    // The pixel a world point lands on.
    [[nodiscard]] Rgb AtWorld(Vector3 point) const {
        // The camera answers in canvas units, which are scaled down to the frame: canvas (640,
        // 360) becomes pixel (80, 45).
        Vector3 canvas = camera_->WorldToScreenPoint(point);
        int x = static_cast<int>(canvas.x * kWidth / Canvas::kReferenceWidth);
        int y = static_cast<int>(canvas.y * kHeight / Canvas::kReferenceHeight);
        // EXPECT does not stop the test, so the clamp below still has to keep the read inside
        // pixels_ when the point is off screen.
        EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << "off screen: " << x << "," << y;
        return At(std::clamp(x, 0, kWidth - 1), std::clamp(y, 0, kHeight - 1));
    }

    // The camera and the sun belong to their game objects; these pointers only borrow them for the
    // length of a test.
    Camera* camera_ = nullptr;
    Light* sun_ = nullptr;
    // The last picture taken, packed colours row by row with the top row first.
    std::vector<uint32_t> pixels_;
    int shots_ = 0;
};

TEST_F(WorldRendererTest, SkyRunsFromTheHorizonColourUpToTheTopColour) {
    camera_->transform().localRotation = Quaternion::identity();  // level: horizon mid-picture
    RenderSettings::skyTopColor = {0.1f, 0.1f, 0.4f, 1};
    RenderSettings::skyHorizonColor = {0.8f, 0.5f, 0.2f, 1};
    RenderSettings::skyGroundColor = {0.1f, 0.3f, 0.1f, 1};
    Shoot();
    // The horizon falls between rows 44 and 45, so the row read here may already hold a little of
    // the ground colour; the tolerance leaves room for that.
    EXPECT_LE(Distance(At(80, kHeight / 2), Of(RenderSettings::skyHorizonColor)), 12);
    Rgb top = At(80, 0);
    Rgb upper = At(80, kHeight / 4);
    // The top colour has more blue (0.4 against 0.2) and less red (0.1 against 0.8) than the
    // horizon, so going up blue must rise and red must fall.
    EXPECT_GT(top.b, upper.b) << "bluer towards the top";
    EXPECT_LT(top.r, upper.r);
    // Of the three sky colours only the ground one has more green than red, so this tells it from
    // the other two.
    EXPECT_GT(At(80, kHeight - 1).g, At(80, kHeight - 1).r) << "below the horizon the ground colour";
    // Columns 5 and 154 mirror each other in a frame 160 wide.
    EXPECT_LE(Distance(At(5, 10), At(kWidth - 6, 10)), 2) << "a level camera's sky is symmetric";
}

TEST_F(WorldRendererTest, TheSunLightsTheFacesTurnedToIt) {
    auto& box = Add("box", MeshPrimitives::Box(), {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f, 1});
    box.transform().localRotation = Quaternion::Euler(0, 45, 0);  // two side faces in view
    Shoot();
    // Turned by 45 degrees, the unit box has its side faces where |x| + |z| is about 0.71. These
    // points have 0.6, so they sit just inside and project onto a face, clear of its edges.
    Rgb sunSide = AtWorld({0.3f, 0.5f, -0.3f});    // the face turned to +x
    Rgb shadeSide = AtWorld({-0.3f, 0.5f, -0.3f}); // the face turned to -x
    Rgb top = AtWorld({0, 1.0f, 0});
    // The direction to the sun is (1, 1.4, -0.6). Its dot product with the +x face's normal (0.71,
    // 0, -0.71) is about 1.1, and with the -x face's normal about -0.28, so the second face gets
    // no direct sunlight.
    EXPECT_GT(sunSide.sum(), shadeSide.sum() + 60);
    EXPECT_GT(top.sum(), shadeSide.sum());
    // Away from the sun only the ambient light is left.
    Rgb ambient = Of({0.8f * RenderSettings::ambientLight.r, 0.8f * RenderSettings::ambientLight.g,
                      0.8f * RenderSettings::ambientLight.b, 1});
    EXPECT_LE(Distance(shadeSide, ambient), 9);

    sun_->SetEnabled(false);
    Shoot();
    EXPECT_LE(Distance(AtWorld({0.3f, 0.5f, -0.3f}), ambient), 9) << "no sun: ambient only";
}

TEST_F(WorldRendererTest, AnObjectShadowsTheGroundAwayFromTheSun) {
    Ground();
    // Three metres high and centred at 1.5, so it stands exactly on the ground.
    Add("pillar", MeshPrimitives::Box(), {0, 1.5f, 0}, {0.7f, 0.2f, 0.2f, 1}, {0.6f, 3, 0.6f});
    Shoot();
    // The sun comes from +x, -z and above, so the pillar's shadow falls towards -x, +z.
    Rgb shadow = AtWorld({-1.1f, 0, 0.65f});
    // The shadow point lies on a sun ray through the pillar: 1.1 steps back along (-1, -1.4, 0.6)
    // lead from (-1.1, 0, 0.65) to about (0, 1.5, 0). This one mirrors it in x, and its ray leads
    // away from the pillar.
    Rgb lit = AtWorld({1.1f, 0, 0.65f});
    EXPECT_LT(shadow.sum() + 60, lit.sum());

    sun_->shadows = false;
    Shoot();
    // Compares with the lit colour kept from the first picture, as pixels_ now holds the second.
    EXPECT_LE(Distance(AtWorld({-1.1f, 0, 0.65f}), lit), 9) << "without a shadow map it is lit";
}

TEST_F(WorldRendererTest, FogTurnsFarSurfacesTowardsTheHorizonColour) {
    RenderSettings::fogStartDistance = 5;
    RenderSettings::fogEndDistance = 100;
    camera_->transform().localPosition = {0, 1, -8};
    camera_->transform().localRotation = Quaternion::identity();
    // The three boxes share one colour, so only their distance can make them look different. Their
    // front faces are 7.5, 45 and 148 m ahead of the camera, and the points read below lie on
    // those faces.
    Add("near", MeshPrimitives::Box(), {-1.5f, 1, 0}, {0.2f, 0.6f, 0.9f, 1});
    Add("middle", MeshPrimitives::Box(), {0, 1, 40}, {0.2f, 0.6f, 0.9f, 1}, {6, 6, 6});
    Add("far", MeshPrimitives::Box(), {30, 1, 150}, {0.2f, 0.6f, 0.9f, 1}, {20, 20, 20});
    Shoot();
    Rgb fog = Of(RenderSettings::skyHorizonColor);
    int nearGap = Distance(AtWorld({-1.5f, 1, -0.5f}), fog);
    int middleGap = Distance(AtWorld({0, 1, 37}), fog);
    EXPECT_GT(nearGap, middleGap + 40);
    EXPECT_LE(Distance(AtWorld({30, 1, 140}), fog), 6) << "past the end: all fog";

    // The middle box's face at 45 m is still inside the new limit and gets drawn, but the fog is
    // now nearly complete there instead of less than halfway along its range to 100 m.
    camera_->farClipPlane = 48;
    Shoot();
    EXPECT_LE(Distance(AtWorld({0, 1, 37}), fog), 30) << "fog ends at the far clipping distance";
    RenderSettings::fog = false;
    Shoot();
    // Without fog the middle box is about as far from the horizon colour as the near one was; the
    // 30 allows for the little fog in that first reading.
    EXPECT_GT(Distance(AtWorld({0, 1, 37}), fog), nearGap - 30);
}

TEST_F(WorldRendererTest, TheCanvasIsDrawnOverTheWorld) {
    Ground();
    GameObject& canvas = GameObject::Create("canvas");
    canvas.AddComponent<Canvas>();
    auto fill = [&](const char* name, Rect rect, Color color) {
        GameObject& o = canvas.CreateChild(name);
        o.AddComponent<RectTransform>(rect);
        o.AddComponent<Image>().color = color;
    };
    // On the frame the bar covers columns 0 to 79 and the veil 80 to 119, which leaves the columns
    // from 120 on to the world alone.
    fill("bar", {0, 0, 640, 720}, {0.93f, 0.74f, 0.26f, 1});
    fill("veil", {640, 0, 320, 720}, {0, 0, 0, 0.5f});
    Shoot();
    EXPECT_EQ(At(20, 45), Of({0.93f, 0.74f, 0.26f, 1}));
    Rgb world = At(140, 20);  // sky, with no canvas over it
    EXPECT_GT(Distance(world, {11, 11, 14}), 40) << "the canvas background is not drawn over the world";
    // Read in the same row as the bare sky, because the sky's colour changes with height. Black at
    // half opacity leaves half of each channel.
    Rgb veiled = At(100, 20);
    EXPECT_NEAR(veiled.r, world.r / 2, 3);
    EXPECT_NEAR(veiled.b, world.b / 2, 3);
}

TEST_F(WorldRendererTest, ACutOutOpensTheCanvasOntoTheWorldAndIsAPlainImageWithoutOne) {
    Ground();
    GameObject& canvas = GameObject::Create("canvas");
    canvas.AddComponent<Canvas>();
    auto fill = [&](const char* name, Rect rect, Color color) -> Image& {
        GameObject& o = canvas.CreateChild(name);
        o.AddComponent<RectTransform>(rect);
        auto& image = o.AddComponent<Image>();
        image.color = color;
        return image;
    };
    constexpr Color kPanel{0.2f, 0.3f, 0.5f, 1};
    fill("backdrop", {0, 0, 1280, 720}, kPanel);
    // Has the backdrop's own colour, so column 110 would read as kPanel if the cut-out were
    // ignored.
    fill("window", {640, 0, 640, 720}, kPanel).cutOut = true;
    fill("veil", {960, 0, 320, 720}, {0, 0, 0, 0.5f});  // drawn after the cut-out: over the world
    Shoot();
    EXPECT_EQ(At(20, 20), Of(kPanel));
    const Rgb world = At(110, 20);
    EXPECT_GT(Distance(world, Of(kPanel)), 40) << "the cut-out did not show the world";
    const Rgb veiled = At(150, 20);
    EXPECT_NEAR(veiled.r, world.r / 2, 3);

    camera_->gameObject().tag = "Untagged";  // the canvas alone, always 1280x720
    // Without a main camera the frame comes as 1280x720, which Shoot would reject, so this test
    // reads it directly. Pixel (880, 160) is the same place as At(110, 20), times 8.
    SDL_Surface* alone = WorldRenderer::Capture(kWidth, kHeight);
    ASSERT_NE(alone, nullptr);
    uint32_t p = 0;
    std::memcpy(&p, static_cast<uint8_t*>(alone->pixels) + 160 * alone->pitch + 880 * 4, 4);
    EXPECT_EQ(Unpack(p), Of(kPanel));
}

TEST_F(WorldRendererTest, ALensShiftMovesThePictureAndWhereWorldPointsLand) {
    Ground();
    Add("box", MeshPrimitives::Box(), {0, 0.5f, 0}, {0.9f, 0.1f, 0.1f, 1});
    const Vector3 centred = camera_->WorldToScreenPoint({0, 0.5f, 0});
    EXPECT_NEAR(centred.x, 640, 1);
    // The shift counts in half frames: 640 - 0.5 * 640 = 320.
    camera_->lensShift = {-0.5f, 0};
    const Vector3 shifted = camera_->WorldToScreenPoint({0, 0.5f, 0});
    EXPECT_NEAR(shifted.x, 320, 1);  // a quarter of the frame from the left
    EXPECT_NEAR(shifted.y, centred.y, 1);
    Shoot();
    // AtWorld projects with the shifted camera, so red shows here only if the renderer applies the
    // same shift as WorldToScreenPoint.
    const Rgb box = AtWorld({0, 0.5f, 0});
    EXPECT_GT(box.r, box.g + 40) << "the box is not where the shifted camera puts it";
    EXPECT_LT(At(kWidth / 2, kHeight / 2).r, box.r);  // the middle of the frame is not the box any more
}

TEST_F(WorldRendererTest, TheSameSceneGivesTheSamePixels) {
    Ground();
    Add("box", MeshPrimitives::Box(), {0, 0.5f, 0}, {0.7f, 0.1f, 0.2f, 1});
    Add("ball", MeshPrimitives::Sphere(), {1.5f, 0.5f, 1}, {0.9f, 0.7f, 0.3f, 1});
    // High quality and bloom are switched on so that the comparison covers their work as well.
    QualitySettings::SetQualityLevel(5);
    RenderSettings::bloom = true;
    EXPECT_EQ(WorldRenderer::Capture(0, kHeight), nullptr) << "no picture of no size";
    Shoot();
    std::vector<uint32_t> first = pixels_;
    // An inactive object joins the scene between the two pictures and must not change a single
    // pixel.
    Add("cone", MeshPrimitives::Cone(), {-2, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1}).gameObject().SetActive(false);
    Shoot();
    EXPECT_TRUE(first == pixels_);
    // OpenGL holds an error until it is read, so one check at the end covers the calls before it.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "every pass used OpenGL rightly";
}

TEST_F(WorldRendererTest, OnlyWhatTheCameraSeesIsDrawnInOneCallPerMesh) {
    // Off at first, so that the counters show the camera's view without the shadow map's calls.
    sun_->shadows = false;
    for (float x : {-1.5f, 0.0f, 1.5f}) Add("box", MeshPrimitives::Box(), {x, 0.5f, 0}, Color::white());
    Add("ball", MeshPrimitives::Sphere(), {0, 2, 0}, Color::white());
    Add("behind", MeshPrimitives::Box(), {0, 0.5f, -20}, Color::white());
    Add("hidden", MeshPrimitives::Box(), {0, 0.5f, 1}, Color::white()).gameObject().SetActive(false);
    Add("off", MeshPrimitives::Box(), {0, 0.5f, 2}, Color::white()).SetEnabled(false);
    GameObject::Create("no mesh").AddComponent<MeshRenderer>();
    Shoot();
    const WorldStats& stats = WorldRenderer::lastFrame();
    // Three boxes, the ball and the box behind the camera are counted. The inactive, the disabled
    // and the meshless renderer are not.
    EXPECT_EQ(stats.objects, 5);
    // The three visible boxes go out in one call although each has its own Material; the ball
    // takes the second. The box behind the camera adds no triangles below.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, static_cast<int>(3 * MeshPrimitives::Box()->triangleCount() +
                                                MeshPrimitives::Sphere()->triangleCount()));

    sun_->shadows = true;
    Shoot();
    EXPECT_EQ(WorldRenderer::lastFrame().drawCalls, 4) << "the shadow map draws the casters too";
}

// Emissive only, on a plain sky: without multisampling each pixel is the box or the sky.
class QualityTest : public WorldRendererTest {
  protected:
    // Counts pixels that are neither box nor background. Sky and box colour are black and the glow
    // is white, so a hard edge gives only 0 or 255, and red alone is enough to judge. The tilt
    // keeps the edges off the pixel rows. Set the quality before calling, and call once per test,
    // since each call adds a box.
    int MixedPixels() {
        RenderSettings::skyTopColor = RenderSettings::skyHorizonColor =
            RenderSettings::skyGroundColor = Color::black();
        RenderSettings::fog = false;
        auto& box = Add("box", MeshPrimitives::Box(), {0, 0.5f, 0}, Color::black());
        box.material()->emissive = Color::white();
        box.transform().localRotation = Quaternion::Euler(0, 30, 20);
        Shoot();
        int mixed = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) mixed += At(x, y).r > 4 && At(x, y).r < 250;
        return mixed;
    }
};

TEST_F(QualityTest, HigherQualitySmoothsEdges) {
    // The lowest level sets the baseline: every edge pixel is wholly box or wholly sky.
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(MixedPixels(), 0);
}

TEST_F(QualityTest, TheTopQualityMultisamples) {
    QualitySettings::SetQualityLevel(5);
    EXPECT_GT(MixedPixels(), 20);
}

TEST_F(QualityTest, BloomMakesBrightSurfacesGlow) {
    RenderSettings::bloom = true;
    // Glow spreads over the black around the box and not just along its outline, hence a higher
    // bound than for smoothed edges.
    EXPECT_GT(MixedPixels(), 100);
}

TEST_F(WorldRendererTest, TranslucentSurfacesShowWhatIsBehind) {
    // With the sun off and white ambient light, surfaces show their plain colours. The floor's top
    // is at height 0, right under the water, so half red and half blue give about 128 each.
    sun_->SetEnabled(false);
    RenderSettings::ambientLight = Color::white();
    RenderSettings::fog = false;
    Add("floor", MeshPrimitives::Box(), {0, -0.5f, 0}, {1, 0, 0, 1}, {4, 1, 4});
    Add("water", MeshPrimitives::Plane(), {0, 0.3f, 0}, {0, 0, 1, 0.5f}, {3, 1, 3});
    Shoot();
    Rgb seen = AtWorld({0, 0.3f, 0});
    EXPECT_NEAR(seen.r, 128, 3);
    EXPECT_NEAR(seen.b, 128, 3);
}

TEST_F(WorldRendererTest, WithoutAMainCameraTheFrameIsTheCanvasAlone) {
    camera_->gameObject().tag = "Untagged";
    SDL_Surface* frame = WorldRenderer::Capture(kWidth, kHeight);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, 1280);
    // The mask drops alpha; the rest is the background colour of an empty canvas.
    EXPECT_EQ(static_cast<uint32_t*>(frame->pixels)[0] & 0xffffff, 0x0b0b0eu);
}

TEST_F(WorldRendererTest, WithoutOpenGlTheCanvasIsDrawnAndTheLogSaysWhy) {
    // Checked in a fresh process: once OpenGL is up in a process, its vendor stays loaded.
    auto canvasAlone = [this] {
        // No EGL vendor can be found: the world cannot be drawn.
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json", 1);
        // Gives the world something to draw, so that a count of 0 objects shows it was skipped and
        // not just empty.
        Add("box", MeshPrimitives::Box(), {0, 0.5f, 0}, Color::white());
        SDL_Surface* frame = WorldRenderer::Capture(kWidth, kHeight);
        return frame != nullptr && frame->w == 1280 &&
               Debug::Contains("No OpenGL 3.3 context for the world renderer") &&
               WorldRenderer::Capture(kWidth, kHeight) != nullptr &&
               WorldRenderer::lastFrame().objects == 0;
    };
    // The threadsafe style starts the test program anew and runs this test from its beginning in
    // the child, instead of only forking. The changed environment variable stays in that child,
    // and its exit code carries the result back.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(canvasAlone() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kage
