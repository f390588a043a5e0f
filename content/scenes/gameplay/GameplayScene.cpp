#include "content/scenes/gameplay/GameplayScene.h"

#include <string>

#include "content/scenes/gameplay/EliminationLevels.h"
#include "content/scenes/gameplay/HudPanels.h"
#include "content/scenes/gameplay/ResultsPanel.h"
#include "content/scenes/gameplay/TutorialPanels.h"
#include "content/ui/InfoPopupBuilder.h"
#include "content/ui/LoadingPanel.h"
#include "content/ui/NoInternetPopupBuilder.h"
#include "content/ui/PlayerControlsBuilder.h"
#include "content/ui/Widgets.h"
#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/PlayerUIManager.h"
#include "game/localization/LanguageManager.h"
#include "game/menus/InfoDialoge.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelLoader.h"
#include "game/missions/LevelManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/GameData.h"
#include "game/profile/LevelMode.h"
#include "packages/minimap/MiniMap.h"

namespace kage::content {
namespace {

constexpr Rect kMiniMapRect{1088, 12, 176, 176};  // above the health-kit button

std::string MissionFileName(int index) {
    const int number = index + 1;
    return (number < 10 ? "Mission0" : "Mission") + std::to_string(number);
}

Ref<GameObject> Named(const GameObject& root, const std::string& name) {
    Transform* found = root.transform().Find(name);
    return found ? Ref<GameObject>(found->gameObject()) : Ref<GameObject>();
}

// The level's clock, cut scene, minimap and spawn point as its file gives them.
void SetUpManager(LevelManager& manager, const GameObject& root, const LevelData& level) {
    manager.levelMode = level.mission.unlimited ? LevelMode::Unlimited : LevelMode::Timed;
    manager.time = level.mission.time;
    manager.useMinimap = level.mission.useMinimap;
    manager.playerInsPos = Named(root, "spawnPoint");
    manager.haveCutScene = level.hasCutScene;
    manager.mustWatch = level.cutScene.mustWatch;
    manager.cutSceneSkipTime = level.cutScene.skipTime;
    for (const std::string& name : level.cutScene.objects) manager.cutSceneObjects.push_back(Named(root, name));
}

void BuildStoryOneLevels(const GameplaySceneParts& parts) {
    for (int i = 0; i < kMissionCount; ++i) parts.loader.levels.push_back(BuildLevelObject(parts.scene, MissionFileName(i)));
    // The last mission's beacon, which the registry lights when one enemy is left.
    if (GameObject* last = parts.loader.levels.back().get()) parts.registry.level20 = Named(*last, "level20");
}

// Each level brings its own sun and sky.
void BuildMusic(Scene& scene) {
    auto& music = GameObject::Create("missionMusic", scene).AddComponent<AudioSource>();
    music.clip = {"mission_theme", 32};
    music.loop = true;
    music.volume = 0.5f;
    music.Play();
}


// The HUD: controller and canvas. Later siblings draw on top: the controls, the clock, the
// messages, the briefing, the pause panel, the stores, the results, the ad countdown, the
// information popup, the loading screen and the no-internet popup.
GameOverMenuManager& BuildHud(Scene& scene, std::string_view sceneName) {
    GameObject& canvas = GameObject::Create("Canvas", scene);
    canvas.AddComponent<RectTransform>(kFullScreen);
    canvas.AddComponent<Canvas>();
    GameObject& hudObject = GameObject::Create("HudMenuManager", scene);
    auto& hud = hudObject.AddComponent<HudMenuManager>();
    hud.gameData = GameData::Load();
    hud.GameplaySceneName = std::string(sceneName);
    auto& spawner = GameObject::Create("PlayerSpawnerMenuManager", scene).AddComponent<PlayerSpawnerMenuManager>();
    spawner.hudMenu = hud;
    hud.playerSpawnerMenuManager = spawner;
    MiniMap& map = MiniMap::Build(canvas, kMiniMapRect);
    map.gameObject().SetActive(false);  // a mission with the minimap shows it at the spawn
    hud.miniMap = map;
    PlayerUIManager& controls = BuildPlayerControls(canvas, hud);
    hud.playerUI = controls;
    hud.playerControlsMenu = controls.gameObject();
    BuildTutorialPanels(canvas, controls);
    BuildClock(canvas, hud);
    BuildMessages(canvas, hud);
    BuildBriefing(canvas, hud);
    BuildPauseMenu(canvas, hud);
    BuildMissionStores(canvas, hud);
    GameOverMenuManager& results = BuildResultsPanel(canvas, hud);
    hud.gameOverMenu = results.gameObject();
    hud.viewAdMenu->transform().SetAsLastSibling();
    hud.infoMenu = BuildInfoPopup(canvas, "infoMenu", "OnClick_Close", [ref = Ref<HudMenuManager>(hud)] {
        if (ref && ref->infoMenu) ref->infoMenu->gameObject().SetActive(false);
    });
    BuildLoadingPanel(canvas, "loadingScreen", hud.loading);
    hud.noInternetAvailablePopup = BuildNoInternetPopup(canvas).gameObject();
    return results;
}

}  // namespace

GameplaySceneParts BuildGameplayScene(Scene& scene, std::string_view sceneName) {
    // The word lookup of the HUD's localized labels: the menu's own goes with the menu scene.
    GameObject::Create("languageManager", scene).AddComponent<LanguageManager>();
    auto& registry = GameObject::Create("EnemyManager", scene).AddComponent<EnemyManager>();
    GameOverMenuManager& results = BuildHud(scene, sceneName);
    BuildMusic(scene);
    auto& loader = GameObject::Create("LevelLoader", scene).AddComponent<LevelLoader>();
    return {scene, registry, loader, results};
}

Ref<GameObject> BuildLevelObject(Scene& scene, const std::string& fileName) {
    auto level = LevelFile::ReadNamed(fileName);
    if (!level) {
        Debug::LogError("Level " + fileName + " cannot be built: " + level.error());
        return {};
    }
    GameObject& root = LevelBuilder::Build(level.value(), scene);
    SetUpManager(root.AddComponent<LevelManager>(), root, level.value());
    return Ref<GameObject>(root);
}

namespace {

// The level selection picks the scene by the first campaign's mission number even in the
// second campaign, so both scenes hold both campaigns.
void BuildCampaignScene(Scene& scene, std::string_view sceneName) {
    const GameplaySceneParts parts = BuildGameplayScene(scene, sceneName);
    BuildStoryOneLevels(parts);
    BuildSecondCampaignLevels(parts);
}

}  // namespace

void BuildStoryOneScene(Scene& scene) { BuildCampaignScene(scene, kStoryOneSceneName); }
void BuildStoryTwoScene(Scene& scene) { BuildCampaignScene(scene, kStoryTwoSceneName); }

}  // namespace kage::content
