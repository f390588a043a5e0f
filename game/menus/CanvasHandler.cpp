/*
 * Switches the menu scene between full-screen menus and popups by activating and deactivating
 * scene objects looked up by enum value. Forward navigation goes through ShowMenu, which records
 * each visit on menusStack; the back handler pops that stack itself. Popups stay off the stack and
 * are tracked by isSubMenuVisible and currentSubMenu, which is how the back handler knows to close
 * one first. OnEnable runs the start sequence, where later steps cover or replace what earlier
 * ones showed, so their order matters. Connectivity calls are passed on to connectivity_ and scene
 * loads to loading.
 */
#include "game/menus/CanvasHandler.h"

#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/Debug.h"
#include "game/audio/AudioManager.h"
#include "game/menus/InfoDialoge.h"
#include "game/profile/DataConstants.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"

namespace kage {

namespace {

using Prefs = PlayerPrefsManager;
// The stored number that means a level-up is pending; ShowPendingLevelUp takes any other value,
// including the 0 it writes back, as no.
constexpr int kYes = 3;

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
}

// The menu a mission's results or pause screen asked for; anything else starts on the main menu.
MenuNames StartMenuFor(int next) {
    switch (next) {
        case 2:
            return MenuNames::GEAR_SELECTION;
        case 3:
            return MenuNames::LEVEL_SELECTION;
        case 4:
            return MenuNames::MODE_SELECTION;
        default:
            return MenuNames::MAIN_MENU;
    }
}

// Accepts null, so a menu or popup that At cannot find is skipped without a check at each call.
void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Gives null for an index outside the list, so an enum value with no entry behind it shows nothing
// instead of reading past the end.
GameObject* At(const std::vector<Ref<GameObject>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace

void CanvasHandler::Awake() {
    instance = this;
}

// The popup is handed over before CheckForInternet, so the first test already has it. The main
// menu is pushed before the start menu, so a player sent straight to level selection finds the
// main menu below it when going back. If a level-up and the not-saved notice are both due, the
// notice is what stays on screen, because ShowSubMenu hides every other popup.
void CanvasHandler::OnEnable() {
    OfferAds();
    connectivity_.popup = noInternetAvailablePopup;
    CheckForInternet();
    connectivity_.Subscribe();
    ShowMenu(MenuNames::MAIN_MENU);
    ShowStartMenu();
    ShowPendingLevelUp();
    ShowProfileNotSaved();
}

// Undoes the Subscribe of OnEnable, so a disabled controller is not left registered for status
// changes.
void CanvasHandler::OnDisable() {
    connectivity_.Unsubscribe();
}

// Clears the shared reference only while it still points here; another controller may have taken
// it over in its own Awake.
void CanvasHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// ---- navigation ----

void CanvasHandler::ShowMenu(MenuNames menuName) {
    // Hiding comes before showing because both names can be the same menu: the object then ends up
    // active, whereas the reverse order would leave it hidden.
    SetShown(MenuObject(currentMenuName), false);
    SetShown(MenuObject(menuName), true);
    menusStack.push_back(menuName);
    currentMenuName = menuName;
    PlayClick();
}

void CanvasHandler::ShowSubMenu(SubMenuNames menuName) {
    for (const auto& popup : subMenusList) SetShown(popup.get(), false);
    // Set for every popup opened here, and tells the back handler to close the popup before
    // leaving the menu.
    isSubMenuVisible = true;
    currentSubMenu = menuName;
    SetShown(SubMenuObject(menuName), true);
    PlayClick();
}

void CanvasHandler::OnClick_CloseSubMenu() {
    isSubMenuVisible = false;
    SetShown(SubMenuObject(currentSubMenu), false);
    PlayClick();
}

void CanvasHandler::OnClick_HandleBackMenu() {
    PlayClick();
    // A popup is closed before any menu is left.
    if (isSubMenuVisible) {
        OnClick_CloseSubMenu();
        return;
    }
    // With a single entry there is no menu to return to. The exit confirmation is activated
    // directly, so isSubMenuVisible stays false and the stack keeps its last entry.
    if (menusStack.size() < 2) {
        SetShown(exitPopup.get(), true);
        return;
    }
    const MenuNames top = menusStack.back();
    menusStack.pop_back();
    // The size test above guarantees an entry is left after the pop. For a stack of main menu,
    // gear selection, level selection, this hides level selection and shows gear selection.
    const MenuNames below = menusStack.back();
    currentMenuName = below;
    // Not through ShowMenu: going back pushes nothing and plays no second click.
    SetShown(MenuObject(top), false);
    SetShown(MenuObject(below), true);
}

// ---- main menu buttons ----

void CanvasHandler::OnClick_Play() {
    PlayerDataController* save = PlayerDataController::instance.get();
    // Without a save-file controller the player counts as new, so Play still starts the first
    // mission but cannot record that it did.
    if (save != nullptr && save->playerData.usedMainMenuBefore) {
        OnClick_OpenGearSelection();
        return;
    }
    // The very first Play goes straight into the first mission.
    StartCoroutine(LoadMainMenuAsync(storySceneName_One));
    if (save == nullptr) {
        Debug::LogError("CanvasHandler: no save-file controller to remember the first Play");
        return;
    }
    save->playerData.usedMainMenuBefore = true;
    // Saved at once, so the next Play opens the gear selection even after a restart.
    save->Save();
}

void CanvasHandler::OnClick_ExitGame() {
    Application::Quit();
}

void CanvasHandler::OnClick_OpenModeSelection() {
    ShowMenu(MenuNames::MODE_SELECTION);
}

void CanvasHandler::OnClick_OpenGearSelection() {
    SetShown(loadingMrec.get(), true);
    ShowMenu(MenuNames::GEAR_SELECTION);
}

void CanvasHandler::OnClick_CharacterSelection() {
    SetShown(loadingMrec.get(), true);
    ShowMenu(MenuNames::CHARACTER_SELECTION);
}

void CanvasHandler::OnClick_SelectMode() {
    ShowMenu(MenuNames::LEVEL_SELECTION);
}
void CanvasHandler::OnClick_OpenSettings() {
    ShowSubMenu(SubMenuNames::SETTING_POPUP);
}
void CanvasHandler::OnClick_OpenPrivacyPolicy() {
    ShowSubMenu(SubMenuNames::PRIVACY_POLICY);
}
void CanvasHandler::OnClick_OpenNamePopup() {
    ShowSubMenu(SubMenuNames::NAME_PANEL);
}
void CanvasHandler::OnClick_OpenStorePopup() {
    ShowSubMenu(SubMenuNames::STORE);
}
void CanvasHandler::OnClick_OpenLanguagePopup() {
    ShowSubMenu(SubMenuNames::LANGUAGE_POPUP);
}
void CanvasHandler::OnClick_OpenGrenadePopup() {
    ShowSubMenu(SubMenuNames::GRENADE_STORE);
}
void CanvasHandler::OnClick_OpenHealthKitPopup() {
    ShowSubMenu(SubMenuNames::HEALTH_KIT_STORE);
}
void CanvasHandler::OnClick_OpenDailyReward() {
    ShowSubMenu(SubMenuNames::DAILY_REWARD);
}

// ---- connectivity ----

void CanvasHandler::CheckForInternet() {
    connectivity_.CheckForInternet();
}

void CanvasHandler::HandleInternetStatusChanged(bool isAvailable) {
    connectivity_.HandleInternetStatusChanged(isAvailable);
}

void CanvasHandler::RetryCallBack(bool isAvailable) {
    connectivity_.RetryCallBack(isAvailable);
}

Routine CanvasHandler::LoadMainMenuAsync(std::string sName) {
    return loading.LoadMainMenuAsync(std::move(sName));
}

// ---- internals ----

void CanvasHandler::OfferAds() const {
    AdsManager* ads = AdsManager::Instance.get();
    if (ads == nullptr) return;
    ads->HideBannerAd();
    // Once per run of the application, however often the menu scene loads.
    if (DataConstants::isAppOpenShown) return;
    // Raised before the ad is requested, so the single offer of this run is used up whether or not
    // an ad appears.
    DataConstants::isAppOpenShown = true;
    ads->ShowAppOpenAdIfReady();
}

void CanvasHandler::ShowStartMenu() {
    const MenuNames start = StartMenuFor(Prefs::GetNext());
    // Cleared as soon as it is read, so the request works once: a stored 3 opens level selection
    // now, and the next load reads 0 and falls back to the main menu.
    Prefs::SetNext(0);
    ShowMenu(start);
}

void CanvasHandler::ShowPendingLevelUp() {
    if (Prefs::GetShowLevelUpMenu() != kYes) return;
    // Cleared before the popup opens, so one level-up is announced once.
    Prefs::SetShowLevelUpMenu(0);
    ShowSubMenu(SubMenuNames::LEVEL_UP_POPUP);
}

// Once per run, on the first menu the player sees: the profile lives in memory only.
void CanvasHandler::ShowProfileNotSaved() {
    const std::string& why = PlayerPrefs::NotSavedReason();
    // An empty reason means there is nothing to report, and it leaves the once-per-run flag down,
    // so a reason that turns up at a later activation is still shown.
    if (why.empty() || DataConstants::isProfileNotSavedShown) return;
    DataConstants::isProfileNotSavedShown = true;
    ShowSubMenu(SubMenuNames::INFO_POPUP);
    if (InfoDialoge* info = infoPanel.get()) info->ShowInformation(why);
}

GameObject* CanvasHandler::MenuObject(MenuNames menu) const {
    return At(menusList, static_cast<int>(menu));
}

GameObject* CanvasHandler::SubMenuObject(SubMenuNames menu) const {
    return At(subMenusList, static_cast<int>(menu));
}

}  // namespace kage
