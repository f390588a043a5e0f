/*
 * Checks the level-file reader with broken snippets and the level builder with one small yard.
 * Text goes through json::parse to LevelFile::Parse, which yields either a level or an error
 * naming the bad field, and LevelBuilder::Build turns a good level into an inactive tree of named
 * objects. The tests then find pieces by name under the root, or turn the root on before they ask
 * physics, navigation or the render settings.
 */
#include <gtest/gtest.h>

#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshLink.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "packages/character/CharacterMotor.h"
#include "packages/waypoints/PathManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using content::LevelBuilder;
using content::LevelFile;
using nlohmann::json;

// Along z = 0 the hill covers x from 2 to 14, clear of the boxes, the pool and the ladder, so rays
// cast straight down on that line meet nothing but the ground.
const json kSmallLevel = json::parse(R"({
  "name": "yard",
  "ground": { "size": [30, 0, 30], "resolution": 31,
              "hills": [ { "x": 8, "z": 0, "radius": 6, "height": 2 } ] },
  "boxes": [ { "name": "wall", "kind": "wall", "center": [0, 1, -5], "size": [12, 2, 0.4] },
             { "name": "lantern", "center": [3, 2, -4], "size": [0.4, 0.5, 0.4], "glow": "#c06020" },
             { "name": "cliff", "kind": "wall", "center": [10, 2, -10], "size": [3, 4, 3], "climb": true } ],
  "water": [ { "name": "pool", "center": [-8, -0.5, 8], "size": [4, 1, 4] } ],
  "ladders": [ { "name": "ladder", "bottom": [-10, 0, -10], "height": 3, "yaw": 0 } ],
  "paths": [ { "name": "patrol", "loop": true, "points": [[0, 0, 5], [5, 0, 5]] } ],
  "spawn": { "position": [0, 0, 10], "yaw": 180 },
  "light": { "fogStart": 10, "fogEnd": 60 }
})");

TEST(LevelFileTest, BadFieldsAreNamed) {
    // A message gives the path to the field, with list indexes from 0, and in most cases what was
    // wanted in brackets. A missing name and a climb that is no boolean get the path alone.
    // Resolution 1 is just below the lowest value accepted.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"boxes": [{"center": [0,0,0]}]})", "bad field boxes[0].name"},
        {R"({"boxes": [{"name": "a", "center": [0,0]}]})", "bad field boxes[0].center (three numbers)"},
        {R"({"ground": {"resolution": 1}})", "bad field ground.resolution (2 to 1025)"},
        {R"({"paths": [{"name": "p", "points": []}]})", "bad field paths[0].points (at least one)"},
        {R"({"characters": [{"name": "c"}]})", "bad field characters[0].template"},
        {R"({"boxes": {"name": "a"}})", "bad field boxes (a list)"},
        {R"({"boxes": [{"name": "a", "color": "red"}]})", "bad field boxes[0].color (#rrggbb)"},
        {R"({"boxes": [{"name": "a", "climb": "yes"}]})", "bad field boxes[0].climb"},
        {R"({"boxes": [{"name": "a", "glow": "amber"}]})", "bad field boxes[0].glow (#rrggbb)"},
        {R"([1, 2])", "bad field the file (an object)"},
    };
    for (const auto& [text, error] : cases) {
        auto level = LevelFile::Parse(json::parse(text));
        EXPECT_FALSE(level) << text;
        EXPECT_EQ(level.error(), error) << text;
    }
}

class LevelBuildTest : public EngineTest {};

TEST_F(LevelBuildTest, GroundFollowsTheHillsForRaysAndNavigation) {
    auto level = LevelFile::Parse(kSmallLevel);
    ASSERT_TRUE(level) << level.error();
    GameObject& root = LevelBuilder::Build(level.value());
    root.SetActive(true);
    Frames(2);
    // The hill's top is 2 m up; its foot and the plain are at 0.
    for (auto [x, expected] : std::vector<std::pair<float, float>>{{8, 2}, {5, 1}, {14.5f, 0}, {-3, 0}}) {
        // The hill is centred at x = 8 with radius 6. At x = 5 the ray is half way to the foot and
        // finds half of the height of 2, and 14.5 is just past the foot at 14.
        RaycastHit hit;
        // From 10 up, a reach of 20 goes down to y = -10, well past the plain at 0.
        ASSERT_TRUE(Physics::Raycast({x, 10, 0}, {0, -1, 0}, hit, 20)) << x;
        EXPECT_NEAR(hit.point.y, expected, 0.1f) << x;
        EXPECT_EQ(hit.collider->gameObject().name, "ground");
    }
    // An agent walks over the hill's top on the ground's navigation mesh.
    GameObject& walker = GameObject::Create("walker");
    walker.transform().localPosition = {2, 0, 0};
    NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
    // The new agent gets a frame before it is given a destination.
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({8, 2, 0}));
    EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::PathComplete);
    // The top is 6 units away from x = 2, so the agent has to average close to 1 unit a second to
    // be there in time.
    Seconds(6);
    EXPECT_NEAR(walker.transform().position().y, 2.0f, 0.25f);
}

TEST_F(LevelBuildTest, NamedPiecesAreWhereTheFileSays) {
    auto level = LevelFile::Parse(kSmallLevel);
    ASSERT_TRUE(level);
    GameObject& root = LevelBuilder::Build(level.value());
    // Pieces are found by name although the root is inactive, so the checks up to SetActive see
    // what Build itself made, with no frame run.
    EXPECT_FALSE(root.activeSelf());
    const Transform& t = root.transform();
    ASSERT_NE(t.Find("wall"), nullptr);
    // Only the box marked for climbing carries the tag the hero's motor climbs.
    EXPECT_EQ(t.Find("cliff")->gameObject().tag, CharacterMotor::kClimbableTag);
    EXPECT_NE(t.Find("wall")->gameObject().tag, CharacterMotor::kClimbableTag);
    // ... and shows it by its hand holds: six rows of five on each of its four faces, 3 m wide
    // and 4 m high.
    EXPECT_EQ(t.Find("cliff")->gameObject().children().size(), 4u * 6 * 5);
    EXPECT_TRUE(t.Find("wall")->gameObject().children().empty());
    EXPECT_EQ(t.Find("pool")->gameObject().layer, LayerMask::NameToLayer("Water"));
    EXPECT_NE(t.Find("ladder")->gameObject().GetComponent<NavMeshLink>(), nullptr);
    auto* path = t.Find("patrol")->gameObject().GetComponent<PathManager>();
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->loop);
    // A looping path returns the two points of the file and does not repeat the first one to close
    // the loop.
    EXPECT_EQ(path->Points().size(), 2u);
    EXPECT_EQ(t.Find("spawnPoint")->localPosition, (Vector3{0, 0, 10}));
    // A lantern shines by itself; a wall does not.
    EXPECT_EQ(t.Find("lantern")->gameObject().GetComponent<MeshRenderer>()->material()->emissive,
              Color::FromHex("#c06020"));
    EXPECT_EQ(t.Find("wall")->gameObject().GetComponent<MeshRenderer>()->material()->emissive,
              Color::black());
    // The level's own fog comes with it.
    root.SetActive(true);
    // These settings are static, shared by the whole program, so they are read only after the root
    // has been turned on.
    EXPECT_EQ(RenderSettings::fogStartDistance, 10);
    EXPECT_EQ(RenderSettings::fogEndDistance, 60);
}

}  // namespace
}  // namespace kage::testing
