#pragma once
// The menu scene's one interface controller: exactly one full-screen menu at a time (menusList,
// indexed by MenuNames), at most one popup above it (subMenusList, indexed by SubMenuNames),
// the visit stack the back button walks, the exit confirmation, and the main menu's button
// handlers. Every menu component reaches it through `instance` or a scene reference.
//
// Activation (each time the scene is loaded): hide the banner and offer the app-open ad once
// per run, test the connection, show the main menu, then the menu the profile's Next asks for
// (Next is cleared), then the level-up popup if one is pending, then, once per run, the
// information popup saying why progress will not be saved when the profile lives in memory.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/boot/InternetStatusHandler.h"
#include "game/boot/LoadingScreen.h"
#include "game/profile/GameData.h"
#include "game/profile/MenuNames.h"
#include "game/profile/SubMenuNames.h"

namespace kage {

class TopBarScript;
class InfoDialoge;
class DailyRewards;

class CanvasHandler : public Behaviour {
  public:
    static inline Ref<CanvasHandler> instance;  // the controller of the loaded menu scene

    // ---- scene settings ----
    std::shared_ptr<const GameData> gameData;  // the designer's data the menus read
    Ref<TopBarScript> topBar;
    Ref<GameObject> mainMenuScreen;      // carries MainMenu
    Ref<GameObject> levelSelection;      // carries LevelSelect
    Ref<GameObject> gearSelection;       // carries GearSelection
    Ref<GameObject> characterSelection;  // carries CharacterSelection
    Ref<DailyRewards> dailyReward;       // the calendar the main menu asks about a prize
    Ref<InfoDialoge> infoPanel;          // text holder of the INFO_POPUP popup
    Ref<GameObject> namePanel;           // the main menu shows it directly when no name is set
    Ref<GameObject> settingsPanel;       // carries Settings
    Ref<GameObject> loadingMrec;         // its activation runs the short loading overlay
    Ref<GameObject> exitPopup;           // the exit confirmation
    Ref<GameObject> noInternetAvailablePopup;  // carries NoInternetPopup

    MenuNames currentMenuName = MenuNames::MAIN_MENU;
    SubMenuNames currentSubMenu = SubMenuNames::NAME_PANEL;  // the popup opened last
    std::vector<Ref<GameObject>> menusList;                  // five, in MenuNames order
    std::vector<Ref<GameObject>> subMenusList;  // fifteen, in SubMenuNames order (gaps included)
    std::vector<MenuNames> menusStack;          // visit stack; the top is the last entry
    bool isSubMenuVisible = false;              // a popup opened through ShowSubMenu is up
    bool errorOnInternet = false;               // the no-internet popup is up for a loss
    std::string storySceneName_One = "StoryOne_Levels";  // loaded by the very first Play
    std::string storySceneName_Two = "StoryTwo_Levels";
    LoadingScreen loading{LoadingScreen::kCommonMessages};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- navigation ----
    // Hides the current menu, shows menuName, pushes it (always) and plays the click.
    void ShowMenu(MenuNames menuName);
    // Hides every popup, shows menuName as the current popup and plays the click.
    void ShowSubMenu(SubMenuNames menuName);
    // Hides the current popup and plays the click.
    void OnClick_CloseSubMenu();
    // Closes the open popup first; else returns to the menu below the top; else asks to exit.
    void OnClick_HandleBackMenu();

    // ---- main menu buttons ----
    // The first Play ever loads the first mission directly; later ones open the weapon selection.
    void OnClick_Play();
    // Quits at once, without a sound.
    void OnClick_ExitGame();
    void OnClick_OpenModeSelection();
    // The main menu's armory button: the loading overlay, then the weapon selection.
    void OnClick_OpenGearSelection();
    void OnClick_CharacterSelection();
    void OnClick_SelectMode();  // shows the level selection
    void OnClick_OpenSettings();
    void OnClick_OpenPrivacyPolicy();
    void OnClick_OpenNamePopup();
    void OnClick_OpenStorePopup();
    void OnClick_OpenLanguagePopup();
    void OnClick_OpenGrenadePopup();
    void OnClick_OpenHealthKitPopup();
    void OnClick_OpenDailyReward();

    // ---- connectivity ----
    // The first test; skipped while the popup is up for a loss.
    void CheckForInternet();
    // Listener of the ad manager's status changes.
    void HandleInternetStatusChanged(bool isAvailable);
    // Listener of the no-internet popup's retry result.
    void RetryCallBack(bool isAvailable);

    // The loading screen for sName, run on this controller.
    Routine LoadMainMenuAsync(std::string sName);

  private:
    InternetStatusHandler connectivity_{InternetStatusHandler::Scene::Menu, errorOnInternet};

    void OfferAds() const;
    void ShowStartMenu();
    void ShowPendingLevelUp();
    void ShowProfileNotSaved();
    [[nodiscard]] GameObject* MenuObject(MenuNames menu) const;
    [[nodiscard]] GameObject* SubMenuObject(SubMenuNames menu) const;
};

}  // namespace kage
