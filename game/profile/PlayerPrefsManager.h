/*
 * Gives the rest of the game named, typed access to the saved profile, so that callers need not
 * spell key strings or know which store call fits a value. The key constants come first, followed
 * by the static accessors grouped by topic, with two private helpers at the end for indexed keys
 * and for sums. No object is needed, because the state lives in PlayerPrefs. Before calling a
 * setter, check whether it replaces or adds: the names look alike, and the accumulating ones are
 * marked "adds".
 */
#pragma once
// The only way the game reads and writes the player profile: one static Get/Set pair per
// value, each going straight to PlayerPrefs under a fixed key. Nothing is cached.
//
// Every value is a 32-bit int except Sensitivity (float) and PlayerName (text). Yes/no values
// hold 3 for yes and 0 for no. An absent key reads 0, 0.0f or "".
// Indexed values (Unlock<Item>) live under the prefix followed by the decimal index:
// "UnlockSword" + 10 is "UnlockSword10".
// Accumulating setters (SetCash, SetGrenadeCount, SetHealthCount, SetExperience,
// SetTotalEnemyKilled, SetEnemyKilled, SetZombieKilled) add their argument to the stored value;
// a negative argument subtracts. Sums, and DeductCash's difference, stop at the largest and the
// smallest 32-bit value instead of wrapping around.
#include <string>
#include <string_view>

namespace kage {

// Has only static members and no data beyond the key constants, so there is nothing to construct
// or initialise before use. A new value needs a key constant here, a getter and a setter, and the
// setter has to pick between overwriting and Add.
class PlayerPrefsManager {
  public:
    // ---- keys, in declaration order ----
    static constexpr std::string_view FirstRunPref = "FirstRunNinja";
    // These strings are the format of the saved profile. Changing the text of a key makes existing
    // saves read as if the value had never been stored, while renaming the C++ constant has no
    // effect on saves. Each string must also stay unique, since two accessors with equal keys
    // would overwrite each other's value.
    static constexpr std::string_view EnergyPurchasedPref = "EnergyPurchased";
    static constexpr std::string_view IsGDPRSetPref = "IsGDPRSet";
    static constexpr std::string_view GDPRValuePref = "GDPRValue";
    static constexpr std::string_view SoundPref = "Sound";
    // The one key constant without a suffix, and its text differs from its name. The text has to
    // stay as it is for stored colours to be found.
    static constexpr std::string_view BloomColor = "AmbientColor";
    static constexpr std::string_view QualityPref = "Quality";
    static constexpr std::string_view IsPlayerNameSetPref = "IsPlayerNameSet";
    static constexpr std::string_view PlayerNamePref = "PlayerName";
    static constexpr std::string_view CashPref = "Cash";
    // "Mode" and "GameMode" are two independent entries with their own accessors, so writing one
    // does not change what the other returns.
    static constexpr std::string_view ModePref = "Mode";
    static constexpr std::string_view GameModePref = "GameMode";
    static constexpr std::string_view CurrentLevelOfStoryOnePref = "CurrentLevelOfStoryOne";
    static constexpr std::string_view CurrentLevelOfStoryTwoPref = "CurrentLevelOfStoryTwo";
    // Differs from the CurrentLevelOfStory keys by more than a prefix: the text has an underscore
    // before the number word, which counts because it is part of the key.
    static constexpr std::string_view LevelsOfStory_OnePref = "LevelsOfStory_One";
    static constexpr std::string_view LevelsOfStory_TwoPref = "LevelsOfStory_Two";
    static constexpr std::string_view NightModePref = "NightMode";
    static constexpr std::string_view CurrentlySelectedAxePref = "CurrentlySelectedAxe";
    // A prefix, not a complete key: the Unlock accessors append the index before they reach the
    // store. Reading the bare "UnlockAxe" would miss the stored flags. The other Unlock constants
    // work the same way.
    static constexpr std::string_view UnlockAxePref = "UnlockAxe";
    static constexpr std::string_view CurrentlySelectedClubPref = "CurrentlySelectedClub";
    static constexpr std::string_view UnlockClubPref = "UnlockClub";
    static constexpr std::string_view CurrentlySelectedMacePref = "CurrentlySelectedMace";
    static constexpr std::string_view UnlockMacePref = "UnlockMace";
    static constexpr std::string_view CurrentlySelectedSwordPref = "CurrentlySelectedSword";
    static constexpr std::string_view UnlockSwordPref = "UnlockSword";
    static constexpr std::string_view CurrentlySelectedHammerPref = "CurrentlySelectedHammer";
    static constexpr std::string_view UnlockHammerPref = "UnlockHammer";
    static constexpr std::string_view CurrentlySelectedBowPref = "CurrentlySelectedBow";
    static constexpr std::string_view UnlockBowPref = "UnlockBow";
    static constexpr std::string_view CurrentlySelectedCharacterPref = "CurrentlySelectedCharacter";
    static constexpr std::string_view UnlockCharacterPref = "UnlockCharacter";
    static constexpr std::string_view CurrentlySelectedHorsePref = "CurrentlySelectedHorse";
    static constexpr std::string_view UnlockHorsePref = "UnlockHorse";
    static constexpr std::string_view RateGamePref = "RateGame";
    static constexpr std::string_view SensitivityPref = "Sensitivity";
    static constexpr std::string_view FARPref = "FAR";
    // Independent of TotalEnemyKilledPref further down. Each has its own accumulating setter, so
    // either can be reduced without affecting the other.
    static constexpr std::string_view EnemyKilledPred = "EnemyKilled";
    static constexpr std::string_view ZombieKilledPref = "ZombieKilled";
    static constexpr std::string_view TutorialPref = "Tutorials";
    static constexpr std::string_view NextPref = "Next";
    // Backs GetShowLevelUpMenu and SetShowLevelUpMenu. The level number itself is kept under the
    // next key, so the two must not be swapped.
    static constexpr std::string_view LevelUpPref = "LevelUp";
    static constexpr std::string_view CurrentPlayerLevelPref = "CurrentPlayerLevel";
    static constexpr std::string_view ExperiencePref = "Experience";
    static constexpr std::string_view LanguagePref = "Language";
    static constexpr std::string_view ShowLanguagePref = "ShowLanguage";
    static constexpr std::string_view EnergyPref = "Energy";
    static constexpr std::string_view AutoFireModePref = "AutoFireMode";
    static constexpr std::string_view TotalEnemyKilledPref = "TotalEnemyKilled";
    static constexpr std::string_view TotalHeadshotPref = "TotalHeadshot";
    // The text ends in "Count" although the constant does not, and the same goes for the health
    // kit key below.
    static constexpr std::string_view GrenadePref = "GrenadeCount";
    static constexpr std::string_view HealthKitPref = "HealthKitCount";

    // ---- first run and consent ----
    [[nodiscard]] static int GetFirstRun();
    static void SetFirstRun(int value);
    [[nodiscard]] static int GetEnergyPurchased();
    static void SetEnergyPurchased(int value);
    [[nodiscard]] static int GetIsGDPRSet();
    static void SetIsGDPRSet(int value);
    [[nodiscard]] static int GetGDPRValue();
    // Does not mark consent as given or asked; SetIsGDPRSet records that under its own key.
    static void SetGDPRValue(int value);

    // ---- settings ----
    [[nodiscard]] static int GetSound();
    static void SetSound(int value);
    [[nodiscard]] static int GetBloomColor();
    static void SetBloomColor(int value);
    [[nodiscard]] static int GetQuality();
    static void SetQuality(int value);

    // ---- player name ----
    [[nodiscard]] static int GetIsPlayerNameSet();
    // Independent of the name text: setting this flag does not check that a name is stored, and
    // storing a name does not raise the flag.
    static void SetIsPlayerNameSet(int value);
    [[nodiscard]] static std::string GetPlayerName();
    static void SetPlayerName(std::string_view value);

    // ---- cash ----
    [[nodiscard]] static int GetCash();
    static void SetCash(int value);  // adds
    // Stores cash minus `value`; no lower bound, callers check the price first.
    static void DeductCash(int value);

    // ---- mode and progress ----
    [[nodiscard]] static int GetMode();
    // Any int is accepted and stored unchanged, as with the other plain setters; keeping the value
    // meaningful is the caller's part.
    static void SetMode(int value);
    [[nodiscard]] static int GetGameMode();
    static void SetGameMode(int value);
    [[nodiscard]] static int GetCurrentLevelOfStoryOne();
    static void SetCurrentLevelOfStoryOne(int value);
    [[nodiscard]] static int GetCurrentLevelOfStoryTwo();
    static void SetCurrentLevelOfStoryTwo(int value);
    [[nodiscard]] static int GetLevelsOfStory_One();
    static void SetLevelsOfStory_One(int value);
    [[nodiscard]] static int GetLevelsOfStory_Two();
    static void SetLevelsOfStory_Two(int value);
    [[nodiscard]] static int GetNightMode();
    static void SetNightMode(int value);

    // ---- weapons, characters, horses: equipped index and owned flag per index ----
    [[nodiscard]] static int GetCurrentlySelectedAxe();
    // Holds one selected index per item kind, so choosing an axe leaves the selected sword or bow
    // as it was. The code does not record which kind is in use.
    static void SetCurrentlySelectedAxe(int value);
    [[nodiscard]] static int GetUnlockAxe(int index);
    // The index comes first and the flag second. Both are ints, so the compiler accepts them
    // swapped: SetUnlockAxe(3, 0) clears item 3, while SetUnlockAxe(0, 3) marks item 0 as owned.
    static void SetUnlockAxe(int index, int value);
    [[nodiscard]] static int GetCurrentlySelectedClub();
    static void SetCurrentlySelectedClub(int value);
    [[nodiscard]] static int GetUnlockClub(int index);
    static void SetUnlockClub(int index, int value);
    [[nodiscard]] static int GetCurrentlySelectedMace();
    static void SetCurrentlySelectedMace(int value);
    [[nodiscard]] static int GetUnlockMace(int index);
    static void SetUnlockMace(int index, int value);
    [[nodiscard]] static int GetCurrentlySelectedSword();
    static void SetCurrentlySelectedSword(int value);
    [[nodiscard]] static int GetUnlockSword(int index);
    static void SetUnlockSword(int index, int value);
    [[nodiscard]] static int GetCurrentlySelectedHammer();
    static void SetCurrentlySelectedHammer(int value);
    [[nodiscard]] static int GetUnlockHammer(int index);
    static void SetUnlockHammer(int index, int value);
    [[nodiscard]] static int GetCurrentlySelectedBow();
    static void SetCurrentlySelectedBow(int value);
    [[nodiscard]] static int GetUnlockBow(int index);
    static void SetUnlockBow(int index, int value);
    [[nodiscard]] static int GetCurrentlySelectedCharacter();
    static void SetCurrentlySelectedCharacter(int value);
    [[nodiscard]] static int GetUnlockCharacter(int index);
    static void SetUnlockCharacter(int index, int value);
    [[nodiscard]] static int GetCurrentlySelectedHorse();
    static void SetCurrentlySelectedHorse(int value);
    [[nodiscard]] static int GetUnlockHorse(int index);
    static void SetUnlockHorse(int index, int value);

    // ---- rating, camera ----
    [[nodiscard]] static int GetRateGame();
    static void SetRateGame(int value);
    [[nodiscard]] static float GetSensitivity();
    static void SetSensitivity(float value);
    [[nodiscard]] static int GetFAR();
    static void SetFAR(int value);

    // ---- kills ----
    [[nodiscard]] static int GetEnemyKilled();
    static void SetEnemyKilled(int value);  // adds
    [[nodiscard]] static int GetZombieKilled();
    static void SetZombieKilled(int value);  // adds

    // ---- tutorials, menu flow, levels ----
    [[nodiscard]] static int GetTutorials();
    static void SetTutorials(int value);
    [[nodiscard]] static int GetNext();
    static void SetNext(int value);
    [[nodiscard]] static int GetShowLevelUpMenu();
    static void SetShowLevelUpMenu(int value);
    [[nodiscard]] static int GetCurrentPlayerLevel();
    // Stores the level itself, not a step: going from 4 to 5 takes an argument of 5. The
    // experience setter below expects the step.
    static void SetCurrentPlayerLevel(int value);
    [[nodiscard]] static int GetExperience();
    static void SetExperience(int value);  // adds

    // ---- language, energy, misc ----
    [[nodiscard]] static int GetLanguage();
    static void SetLanguage(int value);
    [[nodiscard]] static int GetShowLanguage();
    static void SetShowLanguage(int value);
    [[nodiscard]] static int GetEnergy();
    // Replaces the stored amount. The EnergyPurchased entry is separate and is not updated from
    // here.
    static void SetEnergy(int value);
    [[nodiscard]] static int GetAutoFireMode();
    static void SetAutoFireMode(int value);
    [[nodiscard]] static int GetTotalEnemyKilled();
    static void SetTotalEnemyKilled(int value);  // adds

    // ---- consumables ----
    [[nodiscard]] static int GetGrenadeCount();
    static void SetGrenadeCount(int value);  // adds
    // Reads the number that SetHealthCount adds to; the two names differ, but both use
    // HealthKitPref.
    [[nodiscard]] static int GetHealthCountCount();
    static void SetHealthCount(int value);  // adds

    // Erases the whole store: every key of the game and anything else sharing it.
    static void DeleteAllData();

  private:
    // Returns an owned string, because the joined text exists nowhere else and a view of it would
    // dangle. The store calls take it as a temporary that lives until the call ends.
    [[nodiscard]] static std::string IndexedKey(std::string_view prefix, int index);
    // Private so that accumulation stays behind the named setters. It is meant for int keys; the
    // name and the sensitivity are stored with other types.
    static void Add(std::string_view key, int value);
};

}  // namespace kage
