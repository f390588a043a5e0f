/*
 * Checks the driver's camera and world commands on small scenes built in each test. The camera
 * command reads or aims the main camera, and world reports what was drawn with it, so a test first
 * makes a camera and then adds objects to count.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/kage/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

class WorldCommandsTest : public testing::EngineTest {
  protected:
    // The renderer's state is static and would reach into the next test, so it is shut down here,
    // after the engine's own teardown.
    void TearDown() override {
        EngineTest::TearDown();
        WorldRenderer::Shutdown();
    }

    std::string Answer(std::string_view line) {
        auto answer = driver_.Execute(line);
        return answer ? answer->Line() : "(none)";
    }

    // The new camera stays at the origin facing +z, which the first answer in the look test relies
    // on.
    Camera& MakeCamera() {
        GameObject& eye = GameObject::Create("Main Camera");
        eye.tag = "MainCamera";
        return eye.AddComponent<Camera>();
    }

    Driver driver_{DriverContext("/tmp/kage-data", [](platform::NetworkReachability) {})};
};

TEST_F(WorldCommandsTest, CameraNeedsAMainCamera) {
    EXPECT_EQ(Answer("camera"), "error: there is no main camera");
    EXPECT_EQ(Answer("camera look 0 1 0 0 1 5"), "error: there is no main camera");
    // Without a camera this command still succeeds and reports that nothing was drawn.
    EXPECT_EQ(Answer("world"), "ok {\"drawn\":false,\"objects\":0,\"triangles\":0,\"drawCalls\":0,\"agents\":[]}");
}

TEST_F(WorldCommandsTest, CameraLookPlacesAndAimsTheMainCamera) {
    Camera& camera = MakeCamera();
    EXPECT_EQ(Answer("camera"),
              "ok {\"position\":[0,0,0],\"target\":[0,0,1],\"fieldOfView\":60}");
    // The answer gives a target one unit ahead, not the point asked for: from (2, 1, 0) towards
    // (2, 1, -4) that is (2, 1, -1).
    EXPECT_EQ(Answer("camera look 2 1 0 2 1 -4 45"),
              "ok {\"position\":[2,1,0],\"target\":[2,1,-1],\"fieldOfView\":45}");
    EXPECT_EQ(camera.transform().position(), (Vector3{2, 1, 0}));
    // With the target on the position there is no direction to look in.
    EXPECT_EQ(Answer("camera look 1 1 1 1 1 1"),
              "error: camera look needs a target away from the position");
    EXPECT_EQ(Answer("camera look 0 0 0 0 0 1 180"),
              "error: FOV must be from 1 to 179");
    // Still the 45 set above, so the refused commands left the camera alone.
    EXPECT_EQ(camera.fieldOfView, 45);
}

TEST_F(WorldCommandsTest, WorldCountsWhatTheFrameDrew) {
    MakeCamera();
    // From behind and above, aimed at the origin, the camera has both boxes at x -1 and 1 in view.
    Answer("camera look 0 2 -6 0 0 0");
    for (float x : {-1.0f, 1.0f}) {
        GameObject& box = GameObject::Create("box");
        box.transform().localPosition = {x, 0, 0};
        // A box has six faces of two triangles, so two boxes make 24.
        box.AddComponent<MeshRenderer>().mesh = MeshPrimitives::Box();
    }
    // No sun: no shadow map, one instanced call for both boxes.
    EXPECT_EQ(Answer("world"), "ok {\"drawn\":true,\"objects\":2,\"triangles\":24,\"drawCalls\":1,\"agents\":[]}");
}

}  // namespace
}  // namespace kage
