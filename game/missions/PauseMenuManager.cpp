/*
 * Showing the panel sets the time scale and the listener volume to 0. The buttons all start with
 * Unfreeze, which restores the time scale but not the volume; resuming does that itself, according
 * to the sound preference. The two exits store the menu to land on before they ask the HUD to load
 * a scene.
 */
#include "game/missions/PauseMenuManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"

namespace kage {
namespace {

using Prefs = PlayerPrefsManager;
constexpr int kYes = 3;
// Values for SetNext, numbered apart from MenuNames: mode selection is 4 here and 2 there.
constexpr int kNextLevelSelection = 3, kNextModeSelection = 4, kNextMainMenu = 0;

// Every button that leaves the frozen panel lets time run again first.
void Unfreeze() {
    Time::timeScale = 1;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
}

}  // namespace

void PauseMenuManager::OnEnable() {
    Time::timeScale = 0;
    AudioListener::volume = 0;
}

void PauseMenuManager::OnClick_ResumeGame() {
    Unfreeze();
    gameObject().SetActive(false);
    if (Prefs::GetSound() == kYes) AudioListener::volume = 1;
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowBannerAd();
}

void PauseMenuManager::OnClick_Retry() {
    Unfreeze();
    Prefs::SetNext(Prefs::GetMode() == PlayMode::StoryOne ? kNextLevelSelection : kNextModeSelection);
    if (HudMenuManager* hud = hudMenu.get()) hud->LoadGamePlayLevel();
}

void PauseMenuManager::OnClick_Menu() {
    Unfreeze();
    Prefs::SetNext(kNextMainMenu);
    if (HudMenuManager* hud = hudMenu.get()) hud->LoadMenuLevel();
}

}  // namespace kage
