/*
 * Builds missions for different modes and follows what happens in their first frames: the loader
 * switches on a level object and reports the start, the level registers with the HUD, and the
 * spawner makes the hero with its camera. The tests change loader or level settings between Build
 * and the first frame, because the loader and the levels act on them once frames run. Results are
 * read from active flags, the spawner's references, sent events and the log. The last fixture
 * needs no mission and checks which environment patch a value selects.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/templates/CameraRigTemplate.h"
#include "content/templates/HeroTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/missions/EnvPatchLoader.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/ThirdPersonCamera.h"
#include "tests/game/missions/MissionFixture.h"

namespace kage {
namespace {

using testing::kMissions;
using testing::MissionTest;

// The names of the level objects that are switched on.
std::vector<std::string> ActiveLevels(const std::vector<LevelManager*>& levels) {
    std::vector<std::string> names;
    for (const LevelManager* level : levels) {
        if (level->gameObject().activeSelf()) names.push_back(level->gameObject().name);
    }
    return names;
}

// An empty active list means no level object may be on; an empty startInfos means no start event
// may be sent.
struct LoaderCase {
    int mode, mission;
    std::vector<std::string> active;
    std::vector<std::string> startInfos;
};

class LevelLoaderModeTest : public MissionTest, public ::testing::WithParamInterface<LoaderCase> {};

TEST_P(LevelLoaderModeTest, SwitchesOnTheChosenLevelAndReportsTheStart) {
    const LoaderCase& c = GetParam();
    MakeAnalyticsManager();
    Frames(1);  // the analytics service has answered
    Build(c.mode, c.mission);
    Frames(1);
    EXPECT_EQ(ActiveLevels(levels), c.active);
    EXPECT_EQ(MissionInfos("mission_start"), c.startInfos);
}

// The event text ends in the mission index followed by 1, so mission 0 gives 01 and mission 2
// gives 21. Modes 2, 3 and 5 and the unknown values 0 and 7 switch nothing on and send nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, LevelLoaderModeTest,
    ::testing::Values(LoaderCase{1, 0, {"level0"}, {"level_start_01"}},
                      LoaderCase{1, 2, {"level2"}, {"level_start_21"}}, LoaderCase{2, 1, {}, {}},
                      LoaderCase{3, 1, {}, {}},
                      // The mode has no missions; the first campaign's stored index is sent.
                      LoaderCase{4, 2, {"defendTheBase"}, {"defend_the_base_start_21"}},
                      LoaderCase{5, 1, {}, {}}, LoaderCase{0, 1, {}, {}},
                      LoaderCase{7, 1, {}, {}}));

class LevelLoaderTest : public MissionTest {};

TEST_F(LevelLoaderTest, TestingShowsTheOneBasedLevelNumberWithoutAnalytics) {
    MakeAnalyticsManager();
    Frames(1);
    Build(1, 0);
    loader->testingGame = true;
    // Wins over the mission index 0 given to Build. It counts from one, so 2 selects the object
    // named level1.
    loader->levelNumber = 2;
    Frames(1);
    EXPECT_EQ(ActiveLevels(levels), std::vector<std::string>{"level1"});
    EXPECT_TRUE(EventsNamed("mission_start").empty());
}

TEST_F(LevelLoaderTest, AMissionWithoutALevelObjectIsAnErrorAndStartsNothing) {
    MakeAnalyticsManager();
    Frames(1);
    // The indices run from 0 to kMissions - 1, so this is the first one past the end, 3.
    Build(1, kMissions);
    Frames(1);
    EXPECT_TRUE(ActiveLevels(levels).empty());
    EXPECT_TRUE(EventsNamed("mission_start").empty());
    EXPECT_TRUE(Debug::Contains("LevelLoader: the scene has no level object for mission index 3"));
}

TEST_F(LevelLoaderTest, TheStartedLevelRegistersWithTheHudWhichOpensTheBriefing) {
    Build(1, 1);
    // Build alone registers nothing; the link to the HUD appears once the level has started in the
    // frames below.
    EXPECT_FALSE(hud->currentlyActiveLevel);
    Frames(2);
    EXPECT_EQ(hud->currentlyActiveLevel.get(), levels[1]);
    EXPECT_TRUE(Shown(hud->levelObjectiveMenu));
}

TEST_F(LevelLoaderTest, TheFirstSpawnMakesTheHeroAtTheSpawnPointWithItsCameraAndLaterOnesNothing) {
    // A level with a cut scene does not spawn the hero by itself, which leaves the first
    // SpawnPlayer call to the test.
    Build(1, 1, [](std::vector<LevelManager*>& l) { l[1]->haveCutScene = true; });  // no spawn yet
    Frames(2);
    PlayerSpawnerMenuManager& spawner = *PlayerSpawnerMenuManager::instance;
    ASSERT_FALSE(spawner.currentPlayer);
    spawner.SpawnPlayer();
    ASSERT_TRUE(spawner.currentPlayer);
    ASSERT_TRUE(spawner.currentMainCamera);
    const Transform& hero = spawner.currentPlayer->transform();
    EXPECT_EQ(hero.position(), levels[1]->playerInsPos->transform().position());
    EXPECT_NEAR(hero.forward().x, 1, 1e-4) << "turned as the spawn point";
    EXPECT_EQ(spawner.currentPlayer->tag, "Player");
    auto* camera = spawner.currentMainCamera->GetComponent<ThirdPersonCamera>();
    ASSERT_NE(camera, nullptr);
    // Hero and camera refer to each other: the camera follows the hero's transform, and the hero's
    // input takes its directions from the camera's.
    EXPECT_EQ(camera->target.get(), &hero);
    EXPECT_EQ(spawner.currentPlayer->GetComponent<CharacterInput>()->cameraTransform.get(),
              &spawner.currentMainCamera->transform())
        << "the hero walks where the camera looks";
    // The main camera and the minimap are checked after a frame, once the new objects have
    // started.
    Frames(1);
    EXPECT_EQ(Camera::main(), spawner.currentMainCamera->GetComponent<Camera>());
    EXPECT_FALSE(hud->miniMap->gameObject().activeSelf()) << "the level does not use the minimap";

    // Keeps the first hero, so the comparison shows that later calls leave the same object in
    // place and do not swap it for a new one.
    const Ref<GameObject> first = spawner.currentPlayer;
    spawner.SpawnPlayer();
    spawner.SpawnPlayer();
    EXPECT_EQ(spawner.currentPlayer, first);
    EXPECT_EQ(CountNamed(std::string(content::kHeroTemplate)), 1);
    EXPECT_EQ(CountNamed(std::string(content::kCameraRigTemplate)), 1);
}

TEST_F(LevelLoaderTest, ALevelWithTheMinimapShowsItCentredOnTheHero) {
    Build(1, 0, [](std::vector<LevelManager*>& l) { l[0]->useMinimap = true; });
    // Without a cut scene the hero appears during these frames, so the test need not call
    // SpawnPlayer.
    Frames(3);
    ASSERT_TRUE(PlayerSpawnerMenuManager::instance->currentPlayer);
    EXPECT_TRUE(hud->miniMap->gameObject().activeSelf());
    EXPECT_EQ(hud->miniMap->hero.get(),
              &PlayerSpawnerMenuManager::instance->currentPlayer->transform());
}

TEST_F(LevelLoaderTest, ALevelWithoutSpawnPointSpawnsNoHeroAndSaysWhy) {
    // The level still loads and registers; just the spawn has to give up, with a log line and
    // without a half-made hero.
    Build(1, 0, [](std::vector<LevelManager*>& l) { l[0]->playerInsPos = nullptr; });
    Frames(3);
    EXPECT_FALSE(PlayerSpawnerMenuManager::instance->currentPlayer);
    EXPECT_EQ(CountNamed(std::string(content::kHeroTemplate)), 0);
    EXPECT_TRUE(Debug::Contains("PlayerSpawnerMenuManager: no level with a spawn point"));
}

TEST_F(LevelLoaderTest, CutSceneCompletedSwitchesEveryCutSceneObjectOff) {
    Build(1, 0);
    LevelManager& level = *levels[0];
    // Build has already put an object in the list, as the briefing tests read entry 0 without
    // adding one. These two are appended behind it, and the null must not stop the loop.
    level.cutSceneObjects.emplace_back(GameObject::Create("cutSceneActor"));
    level.cutSceneObjects.emplace_back(nullptr);  // a removed object is skipped
    level.CutSceneCompleted();
    EXPECT_FALSE(level.cutSceneObjects[0]->activeSelf());
    EXPECT_FALSE(level.cutSceneObjects[1]->activeSelf());
}

class EnvPatchLoaderTest : public testing::EngineTest {};

TEST_F(EnvPatchLoaderTest, EachValueShowsItsPatchAloneAndValuesOutsideChangeNothing) {
    auto& loader = GameObject::Create("EnvPatchLoader").AddComponent<EnvPatchLoader>();
    for (int k = 0; k < 7; ++k)
        loader.patches.emplace_back(GameObject::Create("patch" + std::to_string(k)));
    // Character k stands for patch k, so "0010000" means that patch 2 alone is on.
    const auto shown = [&] {
        std::string s;
        for (const auto& p : loader.patches) s += p->activeSelf() ? '1' : '0';
        return s;
    };
    // value -> the one patch shown; the variants come round again from 14 on.
    for (auto [value, want] : std::vector<std::pair<int, const char*>>{{1, "1000000"},
                                                                       {4, "0010000"},
                                                                       {6, "0001000"},
                                                                       {10, "0000100"},
                                                                       {9, "0000010"},
                                                                       {13, "0000001"},
                                                                       {17, "0001000"},
                                                                       {20, "0000001"}}) {
        // The loader is reused without a reset, so each step also proves that the patch shown
        // before is switched off.
        loader.DecidePatch(value);
        EXPECT_EQ(shown(), want) << "value " << value;
    }
    loader.DecidePatch(14);
    EXPECT_EQ(shown(), "1000000");
    // Accepted values run from 1 to 20. These lie just below, just above and on the negative side,
    // and patch 0, chosen by 14, must stay on.
    for (int outside : {0, 21, -3}) {
        loader.DecidePatch(outside);
        EXPECT_EQ(shown(), "1000000") << "value " << outside;
    }
}

}  // namespace
}  // namespace kage
