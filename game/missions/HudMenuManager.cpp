#include "game/missions/HudMenuManager.h"

#include "game/audio/AudioManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"
#include "game/store/InterstitialCountdown.h"

namespace kage {

void HudMenuManager::OnClick_StartGame() {
    Constants::isGameStarted = true;
    onGameStart.Invoke();
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowBannerAd();
}

void HudMenuManager::OnClick_PauseMenu() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
    if (GameObject* pause = gamePauseMenu.get()) pause->SetActive(true);
    AdsManager* ads = AdsManager::Instance.get();
    if (ads == nullptr) return;
    ads->HideBannerAd();
    DisplayAds();
}

void HudMenuManager::DisplayAds() {
    StartCoroutine(InterstitialCountdown(viewAdMenu, countdownText, countdownDuration));
}

void HudMenuManager::OpenHealthKitMenu() {
    if (healthKitStoreMenu && !healthKitStoreMenu->activeSelf()) healthKitStoreMenu->SetActive(true);
}

void HudMenuManager::LoadMenuLevel() {
    const bool replay = PlayerPrefsManager::GetNext() == 1;
    StartCoroutine(loading.LoadMainMenuAsync(replay ? GameplaySceneName : canvasSceneName));
}

void HudMenuManager::LoadGamePlayLevel() {
    StartCoroutine(loading.LoadMainMenuAsync(GameplaySceneName));
}

GameObject* HudMenuManager::currentPlayer() const {
    return playerSpawnerMenuManager ? playerSpawnerMenuManager->currentPlayer.get() : nullptr;
}

}  // namespace kage
