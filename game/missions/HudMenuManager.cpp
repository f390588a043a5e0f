/*
 * Switches the panels of the gameplay scene and turns clicks and mission events into the scene's
 * flow. A level registers through SetCurrentLevel, which opens the briefing; play marks the game
 * as started and raises onGameStart; LevelComplete or LevelFail records the result in Constants,
 * and GameOver opens the results panel. Ways out run the loading screen as a coroutine on this
 * controller. Connectivity calls are passed on to a handler bound to errorOnInternet.
 */
#include "game/missions/HudMenuManager.h"

#include "game/audio/AudioManager.h"
#include "game/store/InterstitialCountdown.h"
#include "game/missions/LevelManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/missions/TimeMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"
#include "packages/character/HealthController.h"

namespace kage {
namespace {

// The profile's Next value that sends Next and Retry back into the gameplay scene.
constexpr int kNextGameplay = 1;

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
}

// An unassigned scene reference is skipped, so a scene can leave a panel out without every caller
// testing for it.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowUnlessOpen(const Ref<GameObject>& object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

}  // namespace

void HudMenuManager::Awake() {
    instance = *this;
}

void HudMenuManager::OnEnable() {
    // The handler gets the popup before the first test, because a loss is reported by showing it.
    connectivity_.popup = noInternetAvailablePopup;
    CheckForInternet();
    connectivity_.Subscribe();
}

void HudMenuManager::OnDisable() {
    connectivity_.Unsubscribe();
}

void HudMenuManager::OnDestroy() {
    // Clears the shared reference only while it still names this controller; if another one has
    // woken since, its registration stays.
    if (instance == this) instance = nullptr;
}

// ---- mission flow ----

void HudMenuManager::SetCurrentLevel(LevelManager& level) {
    currentlyActiveLevel = level;
    SetShown(levelObjectiveMenu, true);
}

void HudMenuManager::OnClick_StartGame() {
    Constants::isGameStarted = true;
    SetShown(playerControlsMenu, true);
    if (TimeMenuManager* clock = timeMenu.get()) clock->gameObject().SetActive(true);
    SetShown(levelObjectiveMenu, false);
    PlayClick();
    // Raised after the flag is set and the controls and clock are switched on, so listeners find
    // the game already started.
    onGameStart.Invoke();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowBannerAd();
}

void HudMenuManager::OnClick_PauseMenu() {
    PlayClick();
    SetShown(gamePauseMenu, true);
    AdsManager* ads = AdsManager::Instance.get();
    if (ads == nullptr) return;
    ads->HideBannerAd();
    DisplayAds();
}

void HudMenuManager::DisplayAds() {
    StartCoroutine(InterstitialCountdown(viewAdMenu, countdownText, countdownDuration));
}

void HudMenuManager::GameOver() {
    OpenGameOverMenu();
}

void HudMenuManager::GameOver(float delayTime) {
    Invoke([this] { OpenGameOverMenu(); }, delayTime);
}

void HudMenuManager::OpenGameOverMenu() {
    SetShown(gameOverMenu, true);
}

void HudMenuManager::OpenGrenadeMenu() {
    ShowUnlessOpen(grenadeStoreMenu);
}

void HudMenuManager::OpenHealthKitMenu() {
    ShowUnlessOpen(healthKitStoreMenu);
}

void HudMenuManager::OnClick_OpenStore() {
    PlayClick();
    SetShown(storeMenu, true);
}

void HudMenuManager::ShowFadeImage() {
    SetShown(fadeImage, true);
}

// Records the result only and opens nothing. The results panel reads these flags when it opens, so
// this or LevelFail must run before GameOver opens it.
void HudMenuManager::LevelComplete() {
    Constants::isGameOver = true;
    Constants::isPlayerWin = true;
}

void HudMenuManager::LevelFail() {
    Constants::isGameOver = true;
    Constants::isPlayerWin = false;
}

void HudMenuManager::ShowRespawnMenu() {
    SetShown(levelObjectiveMenu, true);
}

void HudMenuManager::LoadMenuLevel() {
    // With the default names, Next 1 loads "StoryOne_Levels" and any other value, such as 0, loads
    // "Menus".
    const bool again = PlayerPrefsManager::GetNext() == kNextGameplay;
    StartCoroutine(LoadMainMenuAsync(again ? GameplaySceneName : canvasSceneName));
}

void HudMenuManager::LoadGamePlayLevel() {
    StartCoroutine(LoadMainMenuAsync(GameplaySceneName));
}

Routine HudMenuManager::LoadMainMenuAsync(std::string sName) {
    return loading.LoadMainMenuAsync(std::move(sName));
}

GameObject* HudMenuManager::currentPlayer() const {
    return playerSpawnerMenuManager ? playerSpawnerMenuManager->currentPlayer.get() : nullptr;
}

const HealthController* HudMenuManager::heroHealth() const {
    // Looked up on each call rather than stored, so the answer follows whichever hero the spawner
    // holds now.
    const GameObject* hero = currentPlayer();
    return hero ? hero->GetComponent<HealthController>() : nullptr;
}

// ---- connectivity ----

void HudMenuManager::CheckForInternet() {
    connectivity_.CheckForInternet();
}

void HudMenuManager::HandleInternetStatusChanged(bool isAvailable) {
    connectivity_.HandleInternetStatusChanged(isAvailable);
}

void HudMenuManager::RetryCallBack(bool isAvailable) {
    connectivity_.RetryCallBack(isAvailable);
}

}  // namespace kage
