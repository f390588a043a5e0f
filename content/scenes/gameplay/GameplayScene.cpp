#include "content/scenes/gameplay/GameplayScene.h"

#include <string>

#include "content/scenes/gameplay/HudPanels.h"
#include "content/scenes/gameplay/ResultsPanel.h"
#include "content/ui/NoInternetPopupBuilder.h"
#include "content/ui/PlayerControlsBuilder.h"
#include "content/ui/Widgets.h"
#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/EnemyManager.h"
#include "game/combat/PlayerUIManager.h"
#include "game/menus/InfoDialoge.h"
#include "game/missions/GameOverMenuManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelLoader.h"
#include "game/missions/LevelManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/GameData.h"
#include "packages/minimap/MiniMap.h"

namespace kage::content {
namespace {

constexpr Rect kMiniMapRect{1088, 12, 176, 176};  // above the health-kit button

std::string MissionFileName(int index) {
    const int number = index + 1;
    return (number < 10 ? "Mission0" : "Mission") + std::to_string(number);
}

// The mission's level object, inactive, with its manager; nullptr when its file is missing
// or bad (said in the log).
GameObject* BuildMissionLevel(Scene& scene, int index) {
    auto level = LevelFile::ReadNamed(MissionFileName(index));
    if (!level) {
        Debug::LogError("Mission " + std::to_string(index) + " cannot be built: " + level.error());
        return nullptr;
    }
    GameObject& root = LevelBuilder::Build(level.value(), scene);
    auto& manager = root.AddComponent<LevelManager>();
    if (Transform* spawn = root.transform().Find("spawnPoint")) manager.playerInsPos = spawn->gameObject();
    return &root;
}

void BuildLevels(Scene& scene) {
    auto& loader = GameObject::Create("LevelLoader", scene).AddComponent<LevelLoader>();
    for (int i = 0; i < kMissionCount; ++i) {
        GameObject* level = BuildMissionLevel(scene, i);
        loader.levels.emplace_back(level ? Ref<GameObject>(*level) : Ref<GameObject>());
    }
}

void BuildSunAndMusic(Scene& scene) {
    GameObject& sun = GameObject::Create("sun", scene);
    sun.transform().localRotation = Quaternion::Euler(48, -35, 0);
    sun.AddComponent<Light>();
    auto& music = GameObject::Create("missionMusic", scene).AddComponent<AudioSource>();
    music.clip = {"mission_theme", 32};
    music.loop = true;
    music.volume = 0.5f;
    music.Play();
}

void BuildInfoPopup(GameObject& canvas, HudMenuManager& hud) {
    GameObject& window = MakePopup(canvas, "infoMenu", {340, 200, 600, 320}, "Information");
    GameObject& popup = *window.parent();
    popup.SetActive(false);
    auto& info = popup.AddComponent<InfoDialoge>();
    info.infoText = Label(window, "infoText", {40, 84, 520, 120}, "", 30);
    LocalizeCaption(MakeButton(window, "OnClick_Close", {170, 224, 260, 72}, "OK",
                               [ref = Ref<GameObject>(popup)] {
                                   if (ref) ref->SetActive(false);
                               })
                        .gameObject());
    hud.infoMenu = info;
}

// The HUD: controller and canvas. Later siblings draw on top: the controls, the clock, the
// messages, the briefing, the pause panel, the stores, the results, the ad countdown, the
// information popup, the loading screen and the no-internet popup.
void BuildHud(Scene& scene, std::string_view sceneName) {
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
    BuildClock(canvas, hud);
    BuildMessages(canvas, hud);
    BuildBriefing(canvas, hud);
    BuildPauseMenu(canvas, hud);
    BuildMissionStores(canvas, hud);
    hud.gameOverMenu = BuildResultsPanel(canvas, hud).gameObject();
    hud.viewAdMenu->transform().SetAsLastSibling();
    BuildInfoPopup(canvas, hud);
    hud.noInternetAvailablePopup = BuildNoInternetPopup(canvas).gameObject();
}

void BuildStoryScene(Scene& scene, std::string_view sceneName) {
    GameObject::Create("EnemyManager", scene).AddComponent<EnemyManager>();
    BuildHud(scene, sceneName);
    BuildSunAndMusic(scene);
    BuildLevels(scene);
}

}  // namespace

void BuildStoryOneScene(Scene& scene) { BuildStoryScene(scene, kStoryOneSceneName); }
void BuildStoryTwoScene(Scene& scene) { BuildStoryScene(scene, kStoryTwoSceneName); }

}  // namespace kage::content
