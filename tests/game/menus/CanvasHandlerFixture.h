#pragma once
// Fixtures of the menu controller and main menu tests: a fresh profile and save file, the
// sound cue player with named clips, the run-long ad manager, and a small menu scene
// ("TestMenus") that can be loaded again and again: the controller, five menus that count
// their activations, fifteen popup slots, the exit confirmation, the loading panel and
// overlay, the top bar and the no-internet popup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/boot/NoInternetPopup.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerDataFile.h"
#include "game/profile/PlayerPrefsManager.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "tests/game/MenuTestKit.h"
#include "tests/game/store/AdsFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage::testing {

inline constexpr const char* kTestMenus = "TestMenus";
inline constexpr const char* kClickClip = "click";
inline constexpr const char* kTypingClip = "typing";
inline constexpr int kMenuCount = 5;
inline constexpr int kPopupCount = 15;

// Counts how often its object was shown.
class ShowCounter : public Behaviour {
  public:
    int shown = 0;
    void OnEnable() override { ++shown; }
};

class MenuTest : public AdsTest {
  protected:
    platform::test::TempFolder folder;
    // Runs inside the scene builder, after the controller and its objects exist and before
    // anything wakes: tests add the components they are about.
    std::function<void(Scene&, CanvasHandler&)> furnish;

    void SetUp() override {
        AdsTest::SetUp();
        Debug::ClearRecent();
        SoundLog::Clear();
        PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
        Application::persistentDataPath = folder.path();
        PlayerPrefsManager::SetPlayerName("Ninja");
        PlayerPrefsManager::SetIsPlayerNameSet(3);
        MakeSoundCues(kClickClip, kTypingClip);
        GameObject::Create("PlayerDataController").AddComponent<PlayerDataController>();
        SceneManager::Register(kTestMenus, [this](Scene& scene) { BuildMenus(scene); });
    }

    // Loads the menu scene (again) and runs the frame that activates it.
    static void LoadMenus() {
        SceneManager::LoadScene(kTestMenus);
        Frames(1);
    }

    [[nodiscard]] static CanvasHandler& Canvas() { return *CanvasHandler::instance; }
    [[nodiscard]] static GameObject& Menu(MenuNames menu) {
        return *Canvas().menusList[static_cast<size_t>(menu)].get();
    }
    [[nodiscard]] static GameObject& Popup(SubMenuNames popup) {
        return *Canvas().subMenusList[static_cast<size_t>(popup)].get();
    }
    [[nodiscard]] static int TimesShown(MenuNames menu) {
        return Menu(menu).GetComponent<ShowCounter>()->shown;
    }
    // The full-screen menus shown now, by MenuNames value.
    [[nodiscard]] static std::vector<int> ShownMenus() { return ShownOf(Canvas().menusList); }
    [[nodiscard]] static std::vector<int> ShownPopups() { return ShownOf(Canvas().subMenusList); }
    [[nodiscard]] static bool Shown(const Ref<GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    [[nodiscard]] static int Clicks() { return SoundLog::CountOf(kClickClip); }
    [[nodiscard]] static PlayerDataSerializeable& SaveFlags() {
        return PlayerDataController::instance->playerData;
    }
    // The save file as written to disk.
    [[nodiscard]] PlayerDataSerializeable OnDisk() const {
        auto read = PlayerDataFile::Read(folder / "GameState.Gd");
        EXPECT_TRUE(read) << read.error();
        return read ? read.value() : PlayerDataSerializeable{};
    }

  private:
    static std::vector<int> ShownOf(const std::vector<Ref<GameObject>>& list) {
        std::vector<int> shown;
        for (size_t i = 0; i < list.size(); ++i) {
            if (Shown(list[i])) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    void BuildMenus(Scene& scene) {
        GameObject& root = GameObject::Create("Canvas", scene);
        auto& canvas = GameObject::Create("CanvasHandler", scene).AddComponent<CanvasHandler>();
        for (int i = 0; i < kMenuCount; ++i) {
            GameObject& menu = Hidden(root, "menu_" + std::to_string(i));
            menu.AddComponent<ShowCounter>();
            canvas.menusList.emplace_back(menu);
        }
        for (int i = 0; i < kPopupCount; ++i)
            canvas.subMenusList.emplace_back(Hidden(root, "popup_" + std::to_string(i)));
        canvas.mainMenuScreen = canvas.menusList[0];
        canvas.gearSelection = canvas.menusList[1];
        canvas.levelSelection = canvas.menusList[3];
        canvas.characterSelection = canvas.menusList[4];
        canvas.exitPopup = Hidden(root, "exitPopup");
        canvas.loadingMrec = Hidden(root, "loadingMrec");

        GameObject& panel = Hidden(root, "loadingScreen");
        canvas.loading.loadingScreen = panel;
        canvas.loading.loadingMessageText =
            panel.CreateChild("loadingMessageText").AddComponent<Text>();
        canvas.loading.loadingSlider = panel.CreateChild("loadingSlider").AddComponent<Image>();

        GameObject& offline = Hidden(root, "noInternetAvailablePopup");
        auto& retry = offline.AddComponent<NoInternetPopup>();
        retry.retryButton = offline.CreateChild("retryButton").AddComponent<Button>();
        canvas.noInternetAvailablePopup = offline;

        GameObject& bar = root.CreateChild("topBar");
        auto& top = bar.AddComponent<TopBarScript>();
        top.nameText = bar.CreateChild("nameText").AddComponent<Text>();
        top.cashText = bar.CreateChild("cashText").AddComponent<Text>();
        top.levelText = bar.CreateChild("levelText").AddComponent<Text>();
        canvas.topBar = top;
        if (furnish) furnish(scene, canvas);
    }
};

}  // namespace kage::testing
