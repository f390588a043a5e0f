/*
 * Builds a whole gameplay scene in memory and gives tests short ways to read it. SetUp resets the
 * logs and registers cues, templates and scenes. A test then calls Build, which stores the mode
 * and mission, creates the HUD switched off, wires its panels, briefing and levels to it, lets the
 * test adjust the levels, and switches the HUD on last. From then on the test runs frames and
 * reads results from the scene objects, the sound log and the analytics events. The raw pointers
 * are null until Build has run.
 */
#pragma once
// A small gameplay scene for the mission-flow tests: the HUD controller with every panel it
// shows (briefing with its three briefings, controls, clock, pause, results, stores, fade, ad
// countdown, loading panel, no-internet popup, minimap), the player spawner, the level loader
// with one inactive level object per mission, the sound cue player with named clips, the hero
// and camera-rig templates, and two scenes to leave for ("TestGameplay", "TestMenus").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/templates/CameraRigTemplate.h"
#include "content/templates/HeroTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/boot/NoInternetPopup.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/LevelLoader.h"
#include "game/missions/LevelManager.h"
#include "game/missions/LevelObjectiveMenuManager.h"
#include "game/missions/PauseMenuManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/analytics/AnalyticsService.h"
#include "packages/minimap/MiniMap.h"
#include "packages/tween/TweenText.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/store/AdsFixture.h"

namespace kage::testing {

inline constexpr const char* kTestGameplay = "TestGameplay";
inline constexpr const char* kTestMenus = "TestMenus";
inline constexpr const char* kClickClip = "click";
inline constexpr const char* kWarningClip = "thirtySeconds";
// Data and BuildLevels both count with this, so there is a briefing text for each campaign level
// object. BuildLevels makes one level more than this number.
inline constexpr int kMissions = 3;

class MissionTest : public AdsTest {
  protected:
    // These pointers do not own anything: the components belong to the scene's objects, and Build
    // fills the pointers in.
    HudMenuManager* hud = nullptr;
    LevelLoader* loader = nullptr;
    LevelObjectiveMenuManager* briefing = nullptr;
    // Holds kMissions + 1 entries, because the defend-the-base level is appended last: with three
    // missions it is levels[3], which is absent from loader->levels.
    std::vector<LevelManager*> levels;  // by mission index

    void SetUp() override {
        // The base set-up runs before the logs are cleared, so lines and sounds it may produce do
        // not count towards a test's expectations.
        AdsTest::SetUp();
        Debug::ClearRecent();
        SoundLog::Clear();
        MakeCues();
        content::RegisterHeroTemplate();
        content::RegisterCameraRigTemplate();
        // Each scene creates one differently named root object, so CountNamed can tell which of
        // the two was loaded.
        SceneManager::Register(kTestGameplay,
                               [](Scene& scene) { GameObject::Create("gameplay", scene); });
        SceneManager::Register(kTestMenus,
                               [](Scene& scene) { GameObject::Create("menus", scene); });
    }

    // Each call makes a new record, so a test can change its copy freely. Texts carry the mission
    // index: mission 2 has "objective 2" and "hint 2" in the first campaign, "second objective 2"
    // and "second hint 2" in the second.
    [[nodiscard]] static std::shared_ptr<GameData> Data() {
        auto data = std::make_shared<GameData>();
        for (int i = 0; i < kMissions; ++i) {
            data->levelObjectives_StoryOne.push_back("objective " + std::to_string(i));
            data->levelHints_StoryOne.push_back("hint " + std::to_string(i));
            data->levelObjectives_StoryTwo.push_back("second objective " + std::to_string(i));
            data->levelHints_StoryTwo.push_back("second hint " + std::to_string(i));
        }
        data->defendBaseModeObjective = "Hold the gate";
        // These are the names SetUp registers the templates under; another name here would leave
        // the record pointing at a template the fixture has not registered.
        data->warriorWithoutHorse = std::string(content::kHeroTemplate);
        data->cameraWarriorWithHorse = std::string(content::kCameraRigTemplate);
        return data;
    }

    // The scene for `mode` and `mission`; `configure` sets the levels before anything wakes.
    void Build(int mode, int mission,
               const std::function<void(std::vector<LevelManager*>&)>& configure = {}) {
        // The profile is written before any component exists, so whatever reads it on waking sees
        // this mode and mission. Only the first campaign's mission is set here; a test of the
        // second campaign has to store its own.
        PlayerPrefsManager::SetMode(mode);
        PlayerPrefsManager::SetCurrentLevelOfStoryOne(mission);
        GameObject& hudObject = GameObject::Create("HudMenuManager");
        // The HUD object stays off while it is wired. Its components refer to panels that do not
        // exist yet, so switching it on earlier would wake them with empty references.
        hudObject.SetActive(false);
        hud = &hudObject.AddComponent<HudMenuManager>();
        hud->gameData = Data();
        hud->GameplaySceneName = kTestGameplay;
        hud->canvasSceneName = kTestMenus;
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>(Rect{0, 0, 1280, 720});
        canvas.AddComponent<Canvas>();
        BuildPanels(canvas);
        BuildBriefing(canvas);
        BuildLevels(configure);
        hudObject.SetActive(true);
    }

    // An empty reference counts as not shown, and so does an object that is on itself but sits
    // under a hidden parent.
    [[nodiscard]] static bool Shown(const Ref<GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    [[nodiscard]] static int Clicks() { return SoundLog::CountOf(kClickClip); }
    // Reads the label as the player would see it, for example "00 : 59", so it needs Build to have
    // made the clock.
    [[nodiscard]] std::string Clock() const { return hud->timeMenu->timerLabel->text; }
    // Looks at the active scene's root objects only; a child with the same name is not counted.
    // Each comparison adds 0 or 1.
    [[nodiscard]] static int CountNamed(const std::string& name) {
        int count = 0;
        for (const auto& root : SceneManager::GetActiveScene().roots()) count += root->name == name;
        return count;
    }
    // Returns one entry per event of that name. An event without the parameter still gives
    // "(none)", so the size of the list equals the number of events sent. A value that is not a
    // string makes std::get throw.
    [[nodiscard]] static std::vector<std::string> MissionInfos(std::string_view event) {
        std::vector<std::string> infos;
        for (const auto& e : EventsNamed(event)) {
            const AnalyticsParameter* info = e.Find("mission_info");
            infos.push_back(info ? std::get<std::string>(info->value) : "(none)");
        }
        return infos;
    }

  private:
    static void MakeCues() {
        // This has to come first, since the next line writes through AudioManager::instance.
        MakeSoundCues(kClickClip, "typing");
        AudioManager::instance->timeRemaining30 = AudioClip{kWarningClip, 1.0f};
    }

    // Links run both ways: the HUD gets each panel, and the clock, pause panel and spawner get the
    // HUD back.
    void BuildPanels(GameObject& canvas) {
        hud->playerControlsMenu = Hidden(canvas, "playerControlsMenu");
        GameObject& clock = Hidden(canvas, "timeMenu");
        hud->timeMenu = clock.AddComponent<TimeMenuManager>();
        hud->timeMenu->hudMenu = *hud;
        hud->timeMenu->timerLabel = clock.CreateChild("timerLabel").AddComponent<Text>();
        GameObject& pause = Hidden(canvas, "gamePauseMenu");
        pause.AddComponent<PauseMenuManager>().hudMenu = *hud;
        hud->gamePauseMenu = pause;
        hud->gameOverMenu = Hidden(canvas, "gameOverMenu");
        hud->storeMenu = Hidden(canvas, "storeMenu");
        hud->grenadeStoreMenu = Hidden(canvas, "grenadeStoreMenu");
        hud->healthKitStoreMenu = Hidden(canvas, "healthKitStoreMenu");
        hud->fadeImage = Hidden(canvas, "fadeImage");
        GameObject& ad = Hidden(canvas, "viewAdMenu");
        hud->viewAdMenu = ad;
        hud->countdownText = ad.CreateChild("countdownText").AddComponent<Text>();
        GameObject& loading = Hidden(canvas, "loadingScreen");
        hud->loading.loadingScreen = loading;
        hud->loading.loadingMessageText =
            loading.CreateChild("loadingMessageText").AddComponent<Text>();
        hud->loading.loadingSlider = loading.CreateChild("loadingSlider").AddComponent<Image>();
        GameObject& offline = Hidden(canvas, "noInternetAvailablePopup");
        auto& popup = offline.AddComponent<NoInternetPopup>();
        popup.retryButton = offline.CreateChild("retryButton").AddComponent<Button>();
        hud->noInternetAvailablePopup = offline;
        // The map spans x from 1060 to 1260, which leaves 20 units to the right edge of the
        // 1280-wide canvas. It is built by its own function and not by Hidden, hence the separate
        // switch-off.
        hud->miniMap = MiniMap::Build(canvas, {1060, 20, 200, 200});
        hud->miniMap->gameObject().SetActive(false);
        // The spawner sits on the HUD object itself, which is still off, so it wakes together with
        // the HUD at the end of Build.
        auto& spawner = hud->gameObject().AddComponent<PlayerSpawnerMenuManager>();
        spawner.hudMenu = *hud;
        hud->playerSpawnerMenuManager = spawner;
    }

    // The three briefings are children of one panel, and each play button is a child of its
    // briefing. For Shown to report a button, the panel, the briefing and the button must all be
    // on.
    void BuildBriefing(GameObject& canvas) {
        GameObject& panel = Hidden(canvas, "levelObjectiveMenu");
        hud->levelObjectiveMenu = panel;
        briefing = &panel.AddComponent<LevelObjectiveMenuManager>();
        briefing->hudMenu = *hud;
        GameObject& campaign = Hidden(panel, "campaignObjectiveMenu");
        briefing->campaignObjectiveMenu = campaign;
        briefing->objectiveText = campaign.CreateChild("objectiveText").AddComponent<Text>();
        briefing->hintText = campaign.CreateChild("hintText").AddComponent<Text>();
        briefing->playButton = Hidden(campaign, "playButton");
        GameObject& defend = Hidden(panel, "defendBaseObjectiveMenu");
        briefing->defendBaseObjectiveMenu = defend;
        briefing->defendBaseObjectiveText = TweenedLabel(defend, "defendBaseObjectiveText");
        briefing->defendBasePlayButton = Hidden(defend, "defendBasePlayButton");
        GameObject& zombie = Hidden(panel, "zombieObjectiveMenu");
        briefing->zombieObjectiveMenu = zombie;
        briefing->objectiveZobieText = TweenedLabel(zombie, "objectiveZobieText");
        // Data supplies no text for this mode, so the label carries its own; the campaign and
        // defend-the-base texts come from the record.
        briefing->objectiveZobieText->endText = "Survive the night";
        briefing->zombiePlayButton = Hidden(zombie, "zombiePlayButton");
    }

    static TweenText& TweenedLabel(GameObject& parent, const std::string& name) {
        GameObject& o = Hidden(parent, name);
        // The Text is added first, so it is already on the object when the TweenText arrives.
        o.AddComponent<Text>();
        return o.AddComponent<TweenText>();
    }

    void BuildLevels(const std::function<void(std::vector<LevelManager*>&)>& configure) {
        GameObject& root = GameObject::Create("LevelLoader");
        loader = &root.AddComponent<LevelLoader>();
        levels.clear();
        for (int i = 0; i <= kMissions; ++i) {  // the last one is defend-the-base's
            GameObject& level =
                Hidden(root, i < kMissions ? "level" + std::to_string(i) : "defendTheBase");
            auto& manager = level.AddComponent<LevelManager>();
            GameObject& spawn = level.CreateChild("playerInsPos");
            // Each level has its own spawn point: level 0 at x = 0, level 2 at x = 20,
            // defend-the-base at x = 30. The hero's position therefore shows which level placed
            // him, and the quarter turn shows that the rotation was applied too.
            spawn.transform().localPosition = {10.0f * static_cast<float>(i), 0, 5};
            spawn.transform().localRotation = Quaternion::Euler(0, 90, 0);
            manager.playerInsPos = spawn;
            manager.cutSceneObjects.emplace_back(level.CreateChild("cutSceneCamera"));
            levels.push_back(&manager);
            // Defend-the-base stays out of the mission list and is handed to the loader through
            // its own field below.
            if (i < kMissions) loader->levels.emplace_back(level);
        }
        loader->defendTheBase = levels.back()->gameObject();
        // Runs once all the levels exist and while they are still off, so a changed time or mode
        // is in place before a level wakes. The default argument is an empty function, which would
        // throw if called.
        if (configure) configure(levels);
    }
};

}  // namespace kage::testing
