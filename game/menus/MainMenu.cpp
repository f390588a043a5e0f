/*
 * Showing the menu redraws the top bar, the prize button and the stage, applies the settings and
 * subscribes to the calendar's claims; hiding it unsubscribes and clears the stage. The
 * first-start lock spans two methods: CheckForFirstReward disables the buttons it finds, and
 * OnClaimPrize later enables Play and saves a flag that keeps the lock from returning. While the
 * menu is up, Update compares calendar days and redraws the prize button when they differ. Scene
 * references are tested before use, so an unset one skips its own step and the rest still runs.
 */
#include "game/menus/MainMenu.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/armory/DragMouseOrbit.h"
#include "game/armory/GearSelection.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/Settings.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/daily_reward/DailyRewards.h"
#include "packages/daily_reward/WallClock.h"

namespace kage {

namespace {

using Prefs = PlayerPrefsManager;
// The number NameManager stores once a name is set; with any other value InitializeName shows the
// name panel.
constexpr int kYes = 3;
constexpr size_t kPrizeAvailableSprite = 0;
constexpr size_t kNothingToClaimSprite = 1;

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (Button* b = button.get()) b->interactable = interactable;
}

// Points into the controller's own data, so a change made through it stays in memory until
// SaveFile is called. Null means there is no controller yet.
PlayerDataSerializeable* SaveFlags() {
    PlayerDataController* save = PlayerDataController::instance.get();
    return save != nullptr ? &save->playerData : nullptr;
}

void SaveFile() {
    if (PlayerDataController* save = PlayerDataController::instance.get()) save->Save();
}

}  // namespace

void MainMenu::OnEnable() {
    if (TopBarScript* bar = topBar.get()) bar->Initialization();
    InitializeName();
    ShowDailyRewardState();
    SetShown(exitButton, true);
    StartCoroutine(ShowHero());
    if (DailyRewards* calendar = dailyReward.get()) {
        // The listener captures this, so the token must be kept for OnDisable to remove it;
        // otherwise the calendar would go on calling a hidden menu, and each new showing would add
        // another listener.
        claimToken_ = calendar->onClaimPrize.Add(
            [this](int day, const DailyRewardRecord&) { OnClaimPrize(day); });
    }
    CheckForFirstReward();
    const PlayerDataSerializeable* flags = SaveFlags();
    // Without a controller the hint is shown, whereas CheckForFirstReward then locks nothing.
    SetShown(characterSelectionIndicator, flags == nullptr || !flags->clickedCharacterSelection);
    InitializeSettings();
}

void MainMenu::OnDisable() {
    if (DailyRewards* calendar = dailyReward.get()) calendar->onClaimPrize.Remove(claimToken_);
    claimToken_ = 0;
    DestroyCamera();
    if (GameObject* hero = SelectedCharacter()) hero->SetActive(false);
}

void MainMenu::Update() {
    // ShowDailyRewardState stores the day it drew, so this redraws once per change and not every
    // frame. The test is for inequality, so a clock set back to an earlier day redraws too.
    if (WallClock::CalendarDay(WallClock::Now()) != shownDay_) ShowDailyRewardState();
}

void MainMenu::OnClaimPrize(int /*day*/) {
    PlayerDataSerializeable* flags = SaveFlags();
    // The saved flag lets this body run once per profile; later claims return here.
    if (flags == nullptr || flags->claimedFirstDailyReward) return;
    Debug::Log(kFirstPrizeClaimed);
    SetInteractable(dailyRwdButton, false);
    SetShown(dailyRewardAnimObj, false);
    // Only Play is enabled again; the other buttons CheckForFirstReward disabled are not touched
    // here.
    SetInteractable(playButton, true);
    SetShown(playButtonAnimation, true);
    // The flag must be set before saving, or the next start would read it as unclaimed and lock
    // the buttons again.
    flags->claimedFirstDailyReward = true;
    SaveFile();
}

void MainMenu::DailyPrizeClaimed() {
    if (Image* button = dailyRewardButton.get()) {
        button->gameObject().transform().localRotation = Quaternion::identity();
        // A size above 1 means entry 1 exists; with a single sprite the button keeps its current
        // picture.
        if (dailyRewardSprite.size() > kNothingToClaimSprite)
            button->sprite = dailyRewardSprite[kNothingToClaimSprite];
    }
    SetShown(dailyRewardAnimation, false);
}

void MainMenu::CheckForFirstReward() {
    const PlayerDataSerializeable* flags = SaveFlags();
    if (flags == nullptr || flags->claimedFirstDailyReward) return;
    // Emptied first so that showing the menu again before the first claim does not pile up
    // duplicates.
    allButtons.clear();
    for (Button* button : FindObjectsOfType<Button>()) {
        button->interactable = false;
        allButtons.emplace_back(button);
    }
    // This has to follow the loop, which disables the daily reward button along with the others.
    SetInteractable(dailyRwdButton, true);
    SetShown(dailyRewardAnimObj, true);
}

void MainMenu::OnClick_OpenSpecificIndexOfWeapon(int index) {
    const CanvasHandler* handler = canvasHandler.get();
    GameObject* screen = handler != nullptr ? handler->gearSelection.get() : nullptr;
    // The gear selection is reached through its screen object; if the handler, the screen or the
    // component is missing, the click does nothing.
    if (GearSelection* gears =
            screen != nullptr ? screen->GetComponent<GearSelection>() : nullptr) {
        gears->OnClick_SelectGearByIndex(index);
    }
}

void MainMenu::Exit() {
    PlayClick();
    Application::Quit();
}

void MainMenu::RateUs() {
    // Promotion plays the click, so playing it here as well would sound it twice.
    Promotion(Application::identifier);
}

void MainMenu::Promotion(std::string s) {
    PlayClick();
    Application::OpenURL(StorePage::ProductUrl(s, storeHost));
}

void MainMenu::MoreGames() {
    PlayClick();
    Application::OpenURL(StorePage::DeveloperUrl(developerId, storeHost));
}

void MainMenu::FaceBook() {
    PlayClick();
    Application::OpenURL(socialPageUrl);
}

void MainMenu::OpenURL(std::string val) {
    PlayClick();
    Application::OpenURL(val);
}

void MainMenu::ToggleObject(const Ref<GameObject>& target) {
    PlayClick();
    if (GameObject* o = target.get()) o->SetActive(!o->activeSelf());
}

void MainMenu::InitializeName() {
    if (Prefs::GetIsPlayerNameSet() == kYes) return;
    // Shown directly, not as the controller's popup: no click, and back does not close it.
    if (CanvasHandler* handler = canvasHandler.get()) SetShown(handler->namePanel, true);
}

// ---- internals ----

void MainMenu::ShowDailyRewardState() {
    // Recorded even when there is no calendar, since Update would otherwise call this again every
    // frame.
    shownDay_ = WallClock::CalendarDay(WallClock::Now());
    const CanvasHandler* handler = canvasHandler.get();
    const DailyRewards* calendar = handler != nullptr ? handler->dailyReward.get() : nullptr;
    // No handler or no calendar counts as no prize, which gives sprite 1 and a hidden animation.
    const bool available = calendar != nullptr && calendar->availableReward() > 0;
    const size_t look = available ? kPrizeAvailableSprite : kNothingToClaimSprite;
    if (Image* button = dailyRewardButton.get();
        button != nullptr && look < dailyRewardSprite.size()) {
        button->sprite = dailyRewardSprite[look];
    }
    SetShown(dailyRewardAnimation, available);
}

// The selected character is read after the wait, so the hero shown is the one selected then, not
// when OnEnable started this routine.
Routine MainMenu::ShowHero() {
    co_await WaitForSeconds(0);
    if (GameObject* hero = SelectedCharacter()) hero->SetActive(true);
    // Runs before the template check, so an old camera goes even if no new one can be made, and
    // cam is not overwritten while its camera still exists.
    DestroyCamera();
    if (characterCamera.empty()) co_return;
    GameObject* made = Instantiate(characterCamera);
    cam = made;
    if (made != nullptr) AimCamera(*made);
}

void MainMenu::AimCamera(GameObject& camera) const {
    auto* orbit = camera.GetComponent<DragMouseOrbit>();
    GameObject* viewPos = characterCameraViewPos.get();
    // Without an orbit component or a view point the camera stays as the template made it.
    if (orbit != nullptr && viewPos != nullptr) orbit->SetTarget(viewPos->transform());
}

void MainMenu::DestroyCamera() {
    if (GameObject* old = cam.get()) Destroy(*old);
    cam.reset();
}

void MainMenu::InitializeSettings() const {
    const CanvasHandler* handler = canvasHandler.get();
    GameObject* panel = handler != nullptr ? handler->settingsPanel.get() : nullptr;
    // Takes the component from the panel object without activating the panel.
    if (Settings* settings = panel != nullptr ? panel->GetComponent<Settings>() : nullptr)
        settings->Initialization();
}

GameObject* MainMenu::SelectedCharacter() const {
    const int index = Prefs::GetCurrentlySelectedCharacter();
    // An index outside the list, such as 4 with four heroes, gives null, and the stage then stays
    // without a hero.
    if (index < 0 || static_cast<size_t>(index) >= character.size()) return nullptr;
    return character[static_cast<size_t>(index)].get();
}

}  // namespace kage
