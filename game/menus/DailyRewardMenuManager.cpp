/*
 * Connects the daily reward calendar to the rest of the menu scene. While enabled it listens to
 * onClaimPrize; each claim passes through OnClaimPrize, which stores the reward first and then
 * updates the popup, the top bar and the main menu, so those read the new values. LockFirstVisit
 * runs on each activation and holds the close buttons until a first reward has been claimed.
 */
#include "game/menus/DailyRewardMenuManager.h"

#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/MainMenu.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PlayerDataController.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

// A missing save-file controller counts as not claimed, so the first-visit lock can still apply.
bool ClaimedFirstReward() {
    return PlayerDataController::instance &&
           PlayerDataController::instance->playerData.claimedFirstDailyReward;
}

void Hold(const Ref<Button>& button) {
    if (button) button->interactable = false;
}

}  // namespace

void DailyRewardMenuManager::OnEnable() {
    if (dailyReward) {
        // The token is kept because OnDisable needs it to remove exactly this listener; the lambda
        // captures this and must not stay registered after the popup is disabled.
        claimToken_ = dailyReward->onClaimPrize.Add(
            [this](int day, const DailyRewardRecord& record) { OnClaimPrize(day, record); });
    }
    LockFirstVisit();
}

void DailyRewardMenuManager::OnDisable() {
    if (dailyReward) dailyReward->onClaimPrize.Remove(claimToken_);
    claimToken_ = 0;
}

void DailyRewardMenuManager::LockFirstVisit() const {
    // The lock needs a reward that can be claimed now; without one, holding the close buttons
    // would leave the player no way out of the popup.
    if (ClaimedFirstReward() || !dailyReward || dailyReward->availableReward() <= 0) return;
    if (!rewardsInterface) return;
    // Not released after the claim: the main menu holds the way back here until a new scene.
    Hold(rewardsInterface->closeButton);
    Hold(rewardsInterface->closeButton2);
    if (rewardsInterface->claimButtonPointer) rewardsInterface->claimButtonPointer->SetActive(true);
}

std::string DailyRewardMenuManager::ClaimMessage(const DailyRewardRecord& record) {
    if (record.amount < 1) return "You got " + record.unit + "!";
    return "You got " + std::to_string(record.amount) + " " + record.unit + "!";
}

// A unit that matches none of the three names changes nothing in the profile, although
// OnClaimPrize still plays the sound and shows the message for it.
void DailyRewardMenuManager::Grant(const DailyRewardRecord& record) {
    if (record.unit == kCoins) {
        PlayerPrefsManager::SetCash(record.amount);
    } else if (record.unit == kHealthKit) {
        PlayerPrefsManager::SetHealthCount(record.amount);
    } else if (record.unit == kGrenade) {
        PlayerPrefsManager::SetGrenadeCount(record.amount);
    }
}

void DailyRewardMenuManager::OnClaimPrize(int /*day*/, const DailyRewardRecord& record) {
    CanvasHandler* handler = canvasHandler.get();
    // An amount below 1 gives nothing to store: the player only sees the message, with no sound,
    // top bar redraw or main menu update.
    const bool grants = record.amount >= 1;
    if (grants) {
        Grant(record);
        if (AudioManager::instance) AudioManager::instance->Play_GunPurchased();
    }
    // Checked after the grant, so the reward is stored even when there is no menu controller to
    // announce it.
    if (handler == nullptr) return;
    // The information popup replaces this one.
    handler->ShowSubMenu(SubMenuNames::INFO_POPUP);
    if (handler->infoPanel) handler->infoPanel->ShowInformation(ClaimMessage(record));
    if (!grants) return;
    if (handler->topBar) handler->topBar->Initialization();
    if (handler->mainMenuScreen) {
        if (auto* menu = handler->mainMenuScreen->GetComponent<MainMenu>())
            menu->DailyPrizeClaimed();
    }
}

}  // namespace kage
