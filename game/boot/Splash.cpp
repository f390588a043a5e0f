/*
 * Prepares the profile and engine settings at boot, then tests the connection before moving on to
 * the menu scene. Awake settles time and saved values before Start schedules the first test. That
 * test and each later retry end in GoOnline, which clears the flag and starts the load, or in
 * GoOffline, which raises the flag and shows the popup whose result returns through RetryCallBack.
 */
#include "game/boot/Splash.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/localization/LanguageManager.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/store/AdsManager.h"

namespace kage {

using Prefs = PlayerPrefsManager;

void Splash::Awake() {
    // The delayed first test and the loading bar run on game time, so a scale of 0 would stall the
    // boot.
    Time::timeScale = 1;
    // The wipe must come before the first-run test; done afterwards, it would erase the values
    // SeedFirstRun has just written.
    if (deleteAllWhenStart) Prefs::DeleteAllData();
    Screen::sleepTimeout = static_cast<int>(SleepTimeout::NeverSleep);
    if (Prefs::GetFirstRun() == 0) SeedFirstRun();
    Prefs::SetNext(0);
}

void Splash::OnEnable() {
    // This reference carries the retry event, while `noInternetAvailablePopup` is the object that
    // gets shown and hidden.
    if (NoInternetPopup* popup = noInternetPopup.get()) {
        retryToken_ =
            popup->OnRetryAction.Add([this](bool isAvailable) { RetryCallBack(isAvailable); });
    }
}

void Splash::OnDisable() {
    if (NoInternetPopup* popup = noInternetPopup.get()) popup->OnRetryAction.Remove(retryToken_);
    retryToken_ = 0;
}

void Splash::Start() {
    if (Text* label = loading.loadingMessageText.get())
        label->text = LanguageManager::Localize(kEstablishingConnection);
    Invoke([this] { CheckForInternet(); }, kFirstCheckDelay);
}

void Splash::ContinueLoading() {
    StartCoroutine(LoadMainMenuAsync(menuLevelName));
}

void Splash::CheckForInternet() {
    if (errorOnInternet) return;
    AdsManager* ads = AdsManager::Instance.get();
    // Neither GoOnline nor GoOffline runs here, so the boot stays on its connection message.
    if (ads == nullptr) {
        Debug::LogError("Splash: no ad manager to test the connection with");
        return;
    }
    ads->IsInternetAvailable([this](bool isAvailable) {
        if (isAvailable) {
            Debug::Log("Splash: Internet connection established");
            GoOnline();
        } else {
            GoOffline();
            Debug::Log("Splash: Internet connection lost");
        }
    });
}

void Splash::RetryCallBack(bool isAvailable) {
    // Unlike CheckForInternet, this does not test `errorOnInternet` first, since a retry is made
    // while that flag is set.
    if (isAvailable) {
        Debug::Log("RetryCallBack: Internet connection established");
        GoOnline();
    } else {
        GoOffline();
        Debug::Log("RetryCallBack: Internet connection lost");
    }
}

Routine Splash::LoadMainMenuAsync(std::string sName) {
    return loading.LoadMainMenuAsync(std::move(sName));
}

void Splash::GoOnline() {
    errorOnInternet = false;
    if (GameObject* popup = noInternetAvailablePopup.get()) popup->SetActive(false);
    // The menu load below goes ahead even without an ad manager.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->InitializeAds();
    ContinueLoading();
}

void Splash::GoOffline() {
    errorOnInternet = true;
    if (GameObject* popup = noInternetAvailablePopup.get()) popup->SetActive(true);
}

void Splash::SeedFirstRun() const {
    constexpr int kYes = 3;
    // Clearing first keeps old values from surviving under keys that the list below does not
    // write.
    Prefs::DeleteAllData();
    // Awake seeds the profile when this reads 0, so a non-zero mark keeps the next start from
    // resetting the player's progress.
    Prefs::SetFirstRun(kYes);
    Prefs::SetIsGDPRSet(0);
    Prefs::SetSound(kYes);
    Prefs::SetBloomColor(kYes);
    Prefs::SetQuality(0);
    Prefs::SetLanguage(4);  // English
    QualitySettings::SetQualityLevel(0, false);
    Prefs::SetTotalEnemyKilled(0);
    Prefs::SetPlayerName("Ninja");
    Prefs::SetIsPlayerNameSet(kYes);
    Prefs::SetLevelsOfStory_One(1);
    Prefs::SetLevelsOfStory_Two(1);
    Prefs::SetMode(1);
    Prefs::SetShowLevelUpMenu(0);
    Prefs::SetExperience(0);
    Prefs::SetGrenadeCount(3);
    Prefs::SetHealthCount(3);
    // Entry 0 of each weapon kind, and of the characters and horses further down, is both unlocked
    // and selected, so the starting selections point at unlocked items.
    Prefs::SetUnlockAxe(0, kYes);
    Prefs::SetUnlockClub(0, kYes);
    Prefs::SetUnlockMace(0, kYes);
    Prefs::SetUnlockSword(0, kYes);
    Prefs::SetUnlockHammer(0, kYes);
    Prefs::SetUnlockBow(0, kYes);
    Prefs::SetCurrentlySelectedAxe(0);
    Prefs::SetCurrentlySelectedClub(0);
    Prefs::SetCurrentlySelectedMace(0);
    Prefs::SetCurrentlySelectedSword(0);
    Prefs::SetCurrentlySelectedHammer(0);
    Prefs::SetCurrentlySelectedBow(0);
    Prefs::SetUnlockCharacter(0, kYes);
    Prefs::SetCurrentlySelectedCharacter(0);
    Prefs::SetUnlockHorse(0, kYes);
    Prefs::SetCurrentlySelectedHorse(0);
    Prefs::SetSensitivity(1.5f);
    Prefs::SetFAR(250);
    Prefs::SetEnergyPurchased(kYes);
    Prefs::SetEnergy(10);
    Prefs::SetAutoFireMode(0);
    Prefs::SetCash(startingScore);
}

}  // namespace kage
