/*
 * Moves player profile values between callers and PlayerPrefs, keeping no copy, so a getter
 * reports whatever the store holds at that moment. Plain setters overwrite their key. Seven
 * setters go through Add instead, which reads the stored number, sums in 64 bits and writes back a
 * clamped result; DeductCash does the same with a subtraction. The Unlock accessors first build
 * their key from a prefix and an index. Related values sit under separate keys and are not updated
 * together, so a caller that changes one has to write the other as well.
 */
#include "game/profile/PlayerPrefsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/app/PlayerPrefs.h"

namespace kage {

// Builds the key shared by an Unlock getter and its setter, so both must pass the same prefix. The
// index is not range-checked: -1 simply gives a key such as "UnlockAxe-1". A prefix must not end
// in a digit, or two items could share a key: "X1" with 2 and "X" with 12 both give "X12".
std::string PlayerPrefsManager::IndexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

namespace {

// Sums stop at the ends of the 32-bit range: a rich player's cash never turns negative.
int32_t Saturated(int64_t value) {
    // The clamp has to come before the cast, while the value is still 64 bits wide. For 2147483647
    // + 100 the argument is 2147483747, which the clamp lowers to 2147483647; casting first would
    // already have lost the true sum.
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Read, add and write back for the accumulating setters. Widening the stored number to int64_t
// before the addition matters, because two ints added as ints could overflow before Saturated sees
// the result. An absent key counts as 0, so the first call stores the value itself. The read and
// the write are two store calls, and a write to the same key between them would be lost.
void PlayerPrefsManager::Add(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, Saturated(int64_t{PlayerPrefs::GetInt(key)} + value));
}

int PlayerPrefsManager::GetFirstRun() {
    return PlayerPrefs::GetInt(FirstRunPref);
}
void PlayerPrefsManager::SetFirstRun(int value) {
    PlayerPrefs::SetInt(FirstRunPref, value);
}
int PlayerPrefsManager::GetEnergyPurchased() {
    return PlayerPrefs::GetInt(EnergyPurchasedPref);
}
void PlayerPrefsManager::SetEnergyPurchased(int value) {
    PlayerPrefs::SetInt(EnergyPurchasedPref, value);
}
int PlayerPrefsManager::GetIsGDPRSet() {
    return PlayerPrefs::GetInt(IsGDPRSetPref);
}
void PlayerPrefsManager::SetIsGDPRSet(int value) {
    PlayerPrefs::SetInt(IsGDPRSetPref, value);
}
// Returns 0 both when nothing was stored and when 0 was stored. The separate IsGDPRSet key is what
// can tell these cases apart, provided the caller writes it along with the value.
int PlayerPrefsManager::GetGDPRValue() {
    return PlayerPrefs::GetInt(GDPRValuePref);
}
void PlayerPrefsManager::SetGDPRValue(int value) {
    PlayerPrefs::SetInt(GDPRValuePref, value);
}
int PlayerPrefsManager::GetSound() {
    return PlayerPrefs::GetInt(SoundPref);
}
void PlayerPrefsManager::SetSound(int value) {
    PlayerPrefs::SetInt(SoundPref, value);
}
// The stored key reads "AmbientColor", unlike the method name, so search for that text when
// looking for this value in a saved profile.
int PlayerPrefsManager::GetBloomColor() {
    return PlayerPrefs::GetInt(BloomColor);
}
void PlayerPrefsManager::SetBloomColor(int value) {
    PlayerPrefs::SetInt(BloomColor, value);
}
int PlayerPrefsManager::GetQuality() {
    return PlayerPrefs::GetInt(QualityPref);
}
void PlayerPrefsManager::SetQuality(int value) {
    PlayerPrefs::SetInt(QualityPref, value);
}
int PlayerPrefsManager::GetIsPlayerNameSet() {
    return PlayerPrefs::GetInt(IsPlayerNameSetPref);
}
void PlayerPrefsManager::SetIsPlayerNameSet(int value) {
    PlayerPrefs::SetInt(IsPlayerNameSetPref, value);
}
std::string PlayerPrefsManager::GetPlayerName() {
    return PlayerPrefs::GetString(PlayerNamePref);
}
// Stores the text as given, without trimming it or checking its length. It does not touch
// IsPlayerNameSet, so a caller that relies on that flag sets it separately.
void PlayerPrefsManager::SetPlayerName(std::string_view value) {
    PlayerPrefs::SetString(PlayerNamePref, value);
}
int PlayerPrefsManager::GetCash() {
    return PlayerPrefs::GetInt(CashPref);
}
// Despite the name this is a deposit: with 500 stored, SetCash(200) leaves 700 and SetCash(0)
// leaves 500. Passing a new balance here would add it to the old one.
void PlayerPrefsManager::SetCash(int value) {
    Add(CashPref, value);
}
int PlayerPrefsManager::GetMode() {
    return PlayerPrefs::GetInt(ModePref);
}
void PlayerPrefsManager::SetMode(int value) {
    PlayerPrefs::SetInt(ModePref, value);
}
int PlayerPrefsManager::GetGameMode() {
    return PlayerPrefs::GetInt(GameModePref);
}
void PlayerPrefsManager::SetGameMode(int value) {
    PlayerPrefs::SetInt(GameModePref, value);
}
// Kept apart from GetLevelsOfStory_One, which reads a different key. Writing one of the two leaves
// the other unchanged, and the same holds for the second story's pair.
int PlayerPrefsManager::GetCurrentLevelOfStoryOne() {
    return PlayerPrefs::GetInt(CurrentLevelOfStoryOnePref);
}
void PlayerPrefsManager::SetCurrentLevelOfStoryOne(int value) {
    PlayerPrefs::SetInt(CurrentLevelOfStoryOnePref, value);
}
int PlayerPrefsManager::GetCurrentLevelOfStoryTwo() {
    return PlayerPrefs::GetInt(CurrentLevelOfStoryTwoPref);
}
void PlayerPrefsManager::SetCurrentLevelOfStoryTwo(int value) {
    PlayerPrefs::SetInt(CurrentLevelOfStoryTwoPref, value);
}
int PlayerPrefsManager::GetLevelsOfStory_One() {
    return PlayerPrefs::GetInt(LevelsOfStory_OnePref);
}
void PlayerPrefsManager::SetLevelsOfStory_One(int value) {
    PlayerPrefs::SetInt(LevelsOfStory_OnePref, value);
}
int PlayerPrefsManager::GetLevelsOfStory_Two() {
    return PlayerPrefs::GetInt(LevelsOfStory_TwoPref);
}
void PlayerPrefsManager::SetLevelsOfStory_Two(int value) {
    PlayerPrefs::SetInt(LevelsOfStory_TwoPref, value);
}
int PlayerPrefsManager::GetNightMode() {
    return PlayerPrefs::GetInt(NightModePref);
}
void PlayerPrefsManager::SetNightMode(int value) {
    PlayerPrefs::SetInt(NightModePref, value);
}
// Reads 0 on a fresh profile, so index 0 counts as selected before anything is stored. The other
// CurrentlySelected getters behave the same way.
int PlayerPrefsManager::GetCurrentlySelectedAxe() {
    return PlayerPrefs::GetInt(CurrentlySelectedAxePref);
}
// Stores the index without looking at the matching Unlock flag, so checking that the item is owned
// is up to the caller.
void PlayerPrefsManager::SetCurrentlySelectedAxe(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedAxePref, value);
}
int PlayerPrefsManager::GetUnlockAxe(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockAxePref, index));
}
// Writes one flag for one index: SetUnlockAxe(2, v) touches only "UnlockAxe2". It neither selects
// the item nor takes cash, so a purchase consists of separate calls made by the caller. The same
// pattern serves the other weapons, characters and horses.
void PlayerPrefsManager::SetUnlockAxe(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockAxePref, index), value);
}
int PlayerPrefsManager::GetCurrentlySelectedClub() {
    return PlayerPrefs::GetInt(CurrentlySelectedClubPref);
}
void PlayerPrefsManager::SetCurrentlySelectedClub(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedClubPref, value);
}
int PlayerPrefsManager::GetUnlockClub(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockClubPref, index));
}
void PlayerPrefsManager::SetUnlockClub(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockClubPref, index), value);
}
int PlayerPrefsManager::GetCurrentlySelectedMace() {
    return PlayerPrefs::GetInt(CurrentlySelectedMacePref);
}
void PlayerPrefsManager::SetCurrentlySelectedMace(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedMacePref, value);
}
int PlayerPrefsManager::GetUnlockMace(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockMacePref, index));
}
void PlayerPrefsManager::SetUnlockMace(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockMacePref, index), value);
}
int PlayerPrefsManager::GetCurrentlySelectedSword() {
    return PlayerPrefs::GetInt(CurrentlySelectedSwordPref);
}
void PlayerPrefsManager::SetCurrentlySelectedSword(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedSwordPref, value);
}
int PlayerPrefsManager::GetUnlockSword(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockSwordPref, index));
}
void PlayerPrefsManager::SetUnlockSword(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockSwordPref, index), value);
}
int PlayerPrefsManager::GetCurrentlySelectedHammer() {
    return PlayerPrefs::GetInt(CurrentlySelectedHammerPref);
}
void PlayerPrefsManager::SetCurrentlySelectedHammer(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedHammerPref, value);
}
int PlayerPrefsManager::GetUnlockHammer(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockHammerPref, index));
}
void PlayerPrefsManager::SetUnlockHammer(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockHammerPref, index), value);
}
int PlayerPrefsManager::GetCurrentlySelectedBow() {
    return PlayerPrefs::GetInt(CurrentlySelectedBowPref);
}
void PlayerPrefsManager::SetCurrentlySelectedBow(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedBowPref, value);
}
int PlayerPrefsManager::GetUnlockBow(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockBowPref, index));
}
void PlayerPrefsManager::SetUnlockBow(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockBowPref, index), value);
}
int PlayerPrefsManager::GetCurrentlySelectedCharacter() {
    return PlayerPrefs::GetInt(CurrentlySelectedCharacterPref);
}
void PlayerPrefsManager::SetCurrentlySelectedCharacter(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedCharacterPref, value);
}
int PlayerPrefsManager::GetUnlockCharacter(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockCharacterPref, index));
}
void PlayerPrefsManager::SetUnlockCharacter(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockCharacterPref, index), value);
}
int PlayerPrefsManager::GetCurrentlySelectedHorse() {
    return PlayerPrefs::GetInt(CurrentlySelectedHorsePref);
}
void PlayerPrefsManager::SetCurrentlySelectedHorse(int value) {
    PlayerPrefs::SetInt(CurrentlySelectedHorsePref, value);
}
int PlayerPrefsManager::GetUnlockHorse(int index) {
    return PlayerPrefs::GetInt(IndexedKey(UnlockHorsePref, index));
}
void PlayerPrefsManager::SetUnlockHorse(int index, int value) {
    PlayerPrefs::SetInt(IndexedKey(UnlockHorsePref, index), value);
}
int PlayerPrefsManager::GetRateGame() {
    return PlayerPrefs::GetInt(RateGamePref);
}
void PlayerPrefsManager::SetRateGame(int value) {
    PlayerPrefs::SetInt(RateGamePref, value);
}
// Uses the store's float accessors, unlike the numbers around it. The getter and the setter have
// to keep the same type, since both work on one key.
float PlayerPrefsManager::GetSensitivity() {
    return PlayerPrefs::GetFloat(SensitivityPref);
}
void PlayerPrefsManager::SetSensitivity(float value) {
    PlayerPrefs::SetFloat(SensitivityPref, value);
}
int PlayerPrefsManager::GetFAR() {
    return PlayerPrefs::GetInt(FARPref);
}
void PlayerPrefsManager::SetFAR(int value) {
    PlayerPrefs::SetInt(FARPref, value);
}
int PlayerPrefsManager::GetEnemyKilled() {
    return PlayerPrefs::GetInt(EnemyKilledPred);
}
// Adds to this counter alone. Neither the zombie counter nor the total is derived from it, so a
// kill that should count in several places needs a call for each.
void PlayerPrefsManager::SetEnemyKilled(int value) {
    Add(EnemyKilledPred, value);
}
int PlayerPrefsManager::GetZombieKilled() {
    return PlayerPrefs::GetInt(ZombieKilledPref);
}
void PlayerPrefsManager::SetZombieKilled(int value) {
    Add(ZombieKilledPref, value);
}
int PlayerPrefsManager::GetTutorials() {
    return PlayerPrefs::GetInt(TutorialPref);
}
void PlayerPrefsManager::SetTutorials(int value) {
    PlayerPrefs::SetInt(TutorialPref, value);
}
int PlayerPrefsManager::GetNext() {
    return PlayerPrefs::GetInt(NextPref);
}
void PlayerPrefsManager::SetNext(int value) {
    PlayerPrefs::SetInt(NextPref, value);
}
int PlayerPrefsManager::GetShowLevelUpMenu() {
    return PlayerPrefs::GetInt(LevelUpPref);
}
void PlayerPrefsManager::SetShowLevelUpMenu(int value) {
    PlayerPrefs::SetInt(LevelUpPref, value);
}
int PlayerPrefsManager::GetCurrentPlayerLevel() {
    return PlayerPrefs::GetInt(CurrentPlayerLevelPref);
}
// Overwrites the level, while SetExperience accumulates. Nothing here turns experience into
// levels, so the caller works out the new level and stores it.
void PlayerPrefsManager::SetCurrentPlayerLevel(int value) {
    PlayerPrefs::SetInt(CurrentPlayerLevelPref, value);
}
int PlayerPrefsManager::GetExperience() {
    return PlayerPrefs::GetInt(ExperiencePref);
}
// Takes the gain, not the new total: 250 stored and an argument of 40 give 290. To bring the value
// back to zero, pass the negated current amount, here -250.
void PlayerPrefsManager::SetExperience(int value) {
    Add(ExperiencePref, value);
}
int PlayerPrefsManager::GetLanguage() {
    return PlayerPrefs::GetInt(LanguagePref);
}
void PlayerPrefsManager::SetLanguage(int value) {
    PlayerPrefs::SetInt(LanguagePref, value);
}
int PlayerPrefsManager::GetShowLanguage() {
    return PlayerPrefs::GetInt(ShowLanguagePref);
}
void PlayerPrefsManager::SetShowLanguage(int value) {
    PlayerPrefs::SetInt(ShowLanguagePref, value);
}
int PlayerPrefsManager::GetEnergy() {
    return PlayerPrefs::GetInt(EnergyPref);
}
// Replaces the amount, unlike the grenade and health kit setters. With 5 stored, SetEnergy(1)
// leaves 1, while SetGrenadeCount(1) on a stored 5 leaves 6. Spending energy therefore means
// reading it, subtracting and storing the result.
void PlayerPrefsManager::SetEnergy(int value) {
    PlayerPrefs::SetInt(EnergyPref, value);
}
int PlayerPrefsManager::GetAutoFireMode() {
    return PlayerPrefs::GetInt(AutoFireModePref);
}
void PlayerPrefsManager::SetAutoFireMode(int value) {
    PlayerPrefs::SetInt(AutoFireModePref, value);
}
int PlayerPrefsManager::GetTotalEnemyKilled() {
    return PlayerPrefs::GetInt(TotalEnemyKilledPref);
}
void PlayerPrefsManager::SetTotalEnemyKilled(int value) {
    Add(TotalEnemyKilledPref, value);
}
int PlayerPrefsManager::GetGrenadeCount() {
    return PlayerPrefs::GetInt(GrenadePref);
}
void PlayerPrefsManager::SetGrenadeCount(int value) {
    Add(GrenadePref, value);
}
int PlayerPrefsManager::GetHealthCountCount() {
    return PlayerPrefs::GetInt(HealthKitPref);
}
void PlayerPrefsManager::SetHealthCount(int value) {
    Add(HealthKitPref, value);
}

// Subtracts in 64 bits instead of calling SetCash(-value), because negating the smallest int would
// overflow. With 100 stored, a price of 30 leaves 70 and a price of 150 stores -50. A negative
// argument raises the balance.
void PlayerPrefsManager::DeductCash(int value) {
    PlayerPrefs::SetInt(CashPref, Saturated(int64_t{GetCash()} - value));
}

// Purchases, unlocks, consent, settings and progress all go at once. As no copies are held here,
// the getters return their absent-key defaults from the next call on, and index 0 becomes the
// selected item of each kind again.
void PlayerPrefsManager::DeleteAllData() {
    PlayerPrefs::DeleteAll();
}

}  // namespace kage
