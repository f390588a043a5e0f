/*
 * Choosing a mode and entering it are separate steps joined by the number in the player profile: a
 * click stores it, and OnClick_Next reads it back to decide where to go. OnEnable refreshes the
 * bar, the locks and the hint on each showing, while Start makes the first choice through the
 * ordinary click method. The bar and both locks are worked out from the same campaign level count.
 */
#include "game/menus/ModeSelectionMenuManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioManager.h"
#include "game/localization/LanguageManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/FirstVisitHint.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

void PlayClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
}

// Entry 1 of a button's looks when chosen, entry 0 otherwise; a missing entry leaves it as is.
void ShowLook(const Ref<Image>& button, const std::vector<std::string>& looks, bool chosen) {
    const size_t entry = chosen ? 1 : 0;
    if (Image* image = button.get(); image != nullptr && entry < looks.size())
        image->sprite = looks[entry];
}

void ShowLock(const Ref<Image>& button, const Ref<Text>& caption, bool open) {
    if (Image* image = button.get()) {
        // The press is blocked on the Button beside the image; without one, only the caption tells
        // the state.
        if (auto* press = image->GetComponent<Button>()) press->interactable = open;
    }
    if (Text* text = caption.get()) {
        text->text = LanguageManager::Localize(open ? ModeSelectionMenuManager::kUnlocked
                                                    : ModeSelectionMenuManager::kLocked);
    }
}

}  // namespace

void ModeSelectionMenuManager::OnEnable() {
    ShowProgress();
    ShowLocks();
    FirstVisitHint::Show(tutorialAnim, &PlayerDataSerializeable::isFirstTimeOnModeSelection);
}

void ModeSelectionMenuManager::Start() {
    // Going through the click handler also plays the click sound and overwrites the stored mode
    // with 1.
    OnClick_SelectMode(1);
}

void ModeSelectionMenuManager::ShowProgress() const {
    // Whole campaigns done: 0 until the last mission is open, so the bar is a stub until then.
    const int q = (PlayerPrefsManager::GetLevelsOfStory_One() + 1) / kCampaignMissions;
    Debug::Log(std::to_string(q));
    // At a count of 18, 19 / 20 is 0 in whole numbers and the fill is 0.05; at 19 the quotient is
    // 1 and the fill passed is 1.05.
    if (Image* bar = campaignProgressBar.get())
        bar->SetFillAmount(static_cast<float>(q) + kProgressStub);
}

void ModeSelectionMenuManager::ShowLocks() const {
    const int n = PlayerPrefsManager::GetLevelsOfStory_One();
    // Defend opens at a count of 4, since 4 + 1 reaches 5, and team battle at 6.
    ShowLock(defendModeButton, defendBaseText, n + 1 >= kDefendUnlocksAt);
    ShowLock(pvpButton, pvpText, n + 1 >= kTeamBattleUnlocksAt);
}

void ModeSelectionMenuManager::OnClick_SelectMode(int index) {
    PlayClick();
    if (index < 1 || index > 5) return;
    // The profile holds the choice before anything is drawn.
    PlayerPrefsManager::SetMode(index);
    // Both campaigns light the one campaign button. Mode 5 makes all three tests false, so every
    // drawn button goes back to its normal look.
    ShowLooks(index == 1 || index == 2, index == 3, index == 4);
}

void ModeSelectionMenuManager::ShowLooks(bool campaign, bool pvp, bool defend) const {
    ShowLook(campaignButton, campaignModeButtons, campaign);
    ShowLook(pvpButton, pvpModeButtons, pvp);
    ShowLook(defendModeButton, defendModeButtons, defend);
}

void ModeSelectionMenuManager::OnClick_Next() {
    // A stored number outside 1 to 5 falls to the default and goes nowhere.
    switch (PlayerPrefsManager::GetMode()) {
        case 1:
        case 2:
            if (CanvasHandler* canvas = canvasHandler.get()) canvas->OnClick_SelectMode();
            return;
        case 3:
            StartCoroutine(LoadMainMenuAsync(pvpMode));
            return;
        case 4:
            StartCoroutine(LoadMainMenuAsync(defendBaseName));
            return;
        case 5:
            StartCoroutine(LoadMainMenuAsync(zombieModeName));
            return;
        default:
            return;
    }
}

void ModeSelectionMenuManager::SetNative() {
    for (const Ref<Image>* button : {&campaignButton, &pvpButton, &defendModeButton}) {
        if (Image* image = button->get()) image->SetNativeSize();
    }
}

Routine ModeSelectionMenuManager::LoadMainMenuAsync(std::string sName) {
    // Not a coroutine itself: it hands over the routine of the loading member, and the
    // StartCoroutine calls above run that on this component.
    return loading.LoadMainMenuAsync(std::move(sName));
}

}  // namespace kage
