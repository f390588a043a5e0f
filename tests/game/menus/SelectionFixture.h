#pragma once
// Fixtures of the mode and level selection tests: a fresh profile and save file, the sound
// cue player with named clips, and a menu controller with its five menus, fifteen popup slots,
// information popup, loading panel and a small designer data record.
#include <gtest/gtest.h>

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
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/InfoDialoge.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerDataFile.h"
#include "game/profile/PlayerPrefsManager.h"
#include "platform/kv/MemoryKeyValueStore.h"
#include "tests/game/MenuTestKit.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/platform/TempFolder.h"

namespace kage::testing {

inline constexpr const char* kClick = "click";
inline constexpr const char* kTyping = "typing";
inline constexpr int kPopupSlots = 15;

class SelectionTest : public EngineTest {
  protected:
    platform::test::TempFolder folder;
    Ref<CanvasHandler> canvas;
    Ref<GameObject> loadingPanel;
    std::shared_ptr<GameData> data = std::make_shared<GameData>();

    void SetUp() override {
        EngineTest::SetUp();
        Debug::ClearRecent();
        SoundLog::Clear();
        PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>());
        Application::persistentDataPath = folder.path();
        // The boot's seeds for what these menus read.
        PlayerPrefsManager::SetLevelsOfStory_One(1);
        PlayerPrefsManager::SetMode(1);
        PlayerPrefsManager::SetEnergyPurchased(3);
        MakeSoundCues(kClick, kTyping);
        GameObject::Create("PlayerDataController").AddComponent<PlayerDataController>();
        MakeCanvas();
    }

    [[nodiscard]] static int Clicks() { return SoundLog::CountOf(kClick); }
    [[nodiscard]] static int TypingCues() { return SoundLog::CountOf(kTyping); }

    [[nodiscard]] GameObject& Menu(MenuNames menu) const {
        return *canvas->menusList[static_cast<size_t>(menu)].get();
    }
    [[nodiscard]] GameObject& Popup(SubMenuNames popup) const {
        return *canvas->subMenusList[static_cast<size_t>(popup)].get();
    }
    [[nodiscard]] std::string InfoMessage() const { return canvas->infoPanel->infoText->text; }

    // The save file as written to disk.
    [[nodiscard]] PlayerDataSerializeable OnDisk() const {
        auto read = PlayerDataFile::Read(folder / "GameState.Gd");
        EXPECT_TRUE(read) << read.error();
        return read ? read.value() : PlayerDataSerializeable{};
    }

    // The error line of a load of a scene that is not registered.
    [[nodiscard]] static bool AskedForMissingScene(const std::string& scene) {
        return Debug::Contains("Scene '" + scene + "' cannot be loaded");
    }

    // A scene to load, marked by one root object.
    static void RegisterScene(const std::string& name) {
        SceneManager::Register(name, [](Scene& s) { GameObject::Create("sceneMarker", s); });
    }
    [[nodiscard]] static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }

  private:

    // The controller with hidden menus and popups; its own activation shows the main menu.
    void MakeCanvas() {
        GameObject& root = GameObject::Create("Canvas");
        root.SetActive(false);
        auto& handler = root.AddComponent<CanvasHandler>();
        handler.gameData = data;
        for (int i = 0; i < 5; ++i) {
            GameObject& menu = root.CreateChild("menu_" + std::to_string(i));
            menu.SetActive(false);
            handler.menusList.emplace_back(menu);
        }
        for (int i = 0; i < kPopupSlots; ++i) {
            GameObject& popup = root.CreateChild("popup_" + std::to_string(i));
            popup.SetActive(false);
            handler.subMenusList.emplace_back(popup);
        }
        auto& info = Popup(handler, SubMenuNames::INFO_POPUP).AddComponent<InfoDialoge>();
        info.infoText =
            Popup(handler, SubMenuNames::INFO_POPUP).CreateChild("infoText").AddComponent<Text>();
        handler.infoPanel = info;

        GameObject& panel = root.CreateChild("loadingScreen");
        panel.SetActive(false);
        handler.loading.loadingScreen = panel;
        handler.loading.loadingMessageText =
            panel.CreateChild("loadingMessageText").AddComponent<Text>();
        handler.loading.loadingSlider = panel.CreateChild("loadingSlider").AddComponent<Image>();
        loadingPanel = panel;
        canvas = handler;
        root.SetActive(true);
    }

    static GameObject& Popup(const CanvasHandler& handler, SubMenuNames popup) {
        return *handler.subMenusList[static_cast<size_t>(popup)].get();
    }
};

}  // namespace kage::testing
