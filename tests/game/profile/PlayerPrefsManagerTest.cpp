/*
 * Checks the preference accessors by running tables of getter and setter pointers through shared
 * loops, with every key spelled out as text. Plain setters replace the stored value, accumulating
 * setters add to it, and indexed ones append a number to a key prefix. Values are read both
 * through the getter and straight from PlayerPrefs, because a getter and setter that agree on a
 * wrong key would otherwise pass. A fresh in-memory store for each test makes the counts of stored
 * entries exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/app/PlayerPrefs.h"
#include "game/profile/PlayerPrefsManager.h"
#include "platform/kv/MemoryKeyValueStore.h"

namespace kage {
namespace {

using M = PlayerPrefsManager;

class PlayerPrefsManagerTest : public ::testing::Test {
  protected:
    // PlayerPrefs takes over the store. The accessors are static, so without a new one the values
    // of one test would show up in the next.
    void SetUp() override { PlayerPrefs::Use(std::make_unique<platform::MemoryKeyValueStore>()); }
};

// Every plain int pair, with the key written out: a pair wired to the wrong key fails here.
struct PlainCase {
    const char* key;
    int (*get)();
    void (*set)(int);
};

// Keys and accessor names may differ: GetBloomColor reads AmbientColor and GetShowLevelUpMenu
// reads LevelUp. The key is what identifies stored data, so changing one would leave values
// already saved unread. Keys must stay distinct here, as a later check counts one stored entry per
// row.
const PlainCase kPlain[] = {
    {"FirstRunNinja", M::GetFirstRun, M::SetFirstRun},
    {"EnergyPurchased", M::GetEnergyPurchased, M::SetEnergyPurchased},
    {"IsGDPRSet", M::GetIsGDPRSet, M::SetIsGDPRSet},
    {"GDPRValue", M::GetGDPRValue, M::SetGDPRValue},
    {"Sound", M::GetSound, M::SetSound},
    {"AmbientColor", M::GetBloomColor, M::SetBloomColor},
    {"Quality", M::GetQuality, M::SetQuality},
    {"IsPlayerNameSet", M::GetIsPlayerNameSet, M::SetIsPlayerNameSet},
    {"Mode", M::GetMode, M::SetMode},
    {"GameMode", M::GetGameMode, M::SetGameMode},
    {"CurrentLevelOfStoryOne", M::GetCurrentLevelOfStoryOne, M::SetCurrentLevelOfStoryOne},
    {"CurrentLevelOfStoryTwo", M::GetCurrentLevelOfStoryTwo, M::SetCurrentLevelOfStoryTwo},
    {"LevelsOfStory_One", M::GetLevelsOfStory_One, M::SetLevelsOfStory_One},
    {"LevelsOfStory_Two", M::GetLevelsOfStory_Two, M::SetLevelsOfStory_Two},
    {"NightMode", M::GetNightMode, M::SetNightMode},
    {"CurrentlySelectedAxe", M::GetCurrentlySelectedAxe, M::SetCurrentlySelectedAxe},
    {"CurrentlySelectedClub", M::GetCurrentlySelectedClub, M::SetCurrentlySelectedClub},
    {"CurrentlySelectedMace", M::GetCurrentlySelectedMace, M::SetCurrentlySelectedMace},
    {"CurrentlySelectedSword", M::GetCurrentlySelectedSword, M::SetCurrentlySelectedSword},
    {"CurrentlySelectedHammer", M::GetCurrentlySelectedHammer, M::SetCurrentlySelectedHammer},
    {"CurrentlySelectedBow", M::GetCurrentlySelectedBow, M::SetCurrentlySelectedBow},
    {"CurrentlySelectedCharacter", M::GetCurrentlySelectedCharacter,
     M::SetCurrentlySelectedCharacter},
    {"CurrentlySelectedHorse", M::GetCurrentlySelectedHorse, M::SetCurrentlySelectedHorse},
    {"RateGame", M::GetRateGame, M::SetRateGame},
    {"FAR", M::GetFAR, M::SetFAR},
    {"Tutorials", M::GetTutorials, M::SetTutorials},
    {"Next", M::GetNext, M::SetNext},
    {"LevelUp", M::GetShowLevelUpMenu, M::SetShowLevelUpMenu},
    {"CurrentPlayerLevel", M::GetCurrentPlayerLevel, M::SetCurrentPlayerLevel},
    {"Language", M::GetLanguage, M::SetLanguage},
    {"ShowLanguage", M::GetShowLanguage, M::SetShowLanguage},
    {"Energy", M::GetEnergy, M::SetEnergy},
    {"AutoFireMode", M::GetAutoFireMode, M::SetAutoFireMode},
};

// A set call on these adds its argument to the stored value, so passing a new total instead of a
// difference would count the old amount twice.
const PlainCase kAccumulating[] = {
    {"Cash", M::GetCash, M::SetCash},
    {"GrenadeCount", M::GetGrenadeCount, M::SetGrenadeCount},
    {"HealthKitCount", M::GetHealthCountCount, M::SetHealthCount},
    {"Experience", M::GetExperience, M::SetExperience},
    {"TotalEnemyKilled", M::GetTotalEnemyKilled, M::SetTotalEnemyKilled},
    {"EnemyKilled", M::GetEnemyKilled, M::SetEnemyKilled},
    {"ZombieKilled", M::GetZombieKilled, M::SetZombieKilled},
};

struct IndexedCase {
    const char* prefix;
    int (*get)(int);
    // The index comes first, then the value: set(10, 3) stores 3 under the prefix followed by 10.
    // Both are int, so swapped arguments would still compile.
    void (*set)(int, int);
};

const IndexedCase kIndexed[] = {
    {"UnlockAxe", M::GetUnlockAxe, M::SetUnlockAxe},
    {"UnlockClub", M::GetUnlockClub, M::SetUnlockClub},
    {"UnlockMace", M::GetUnlockMace, M::SetUnlockMace},
    {"UnlockSword", M::GetUnlockSword, M::SetUnlockSword},
    {"UnlockHammer", M::GetUnlockHammer, M::SetUnlockHammer},
    {"UnlockBow", M::GetUnlockBow, M::SetUnlockBow},
    {"UnlockCharacter", M::GetUnlockCharacter, M::SetUnlockCharacter},
    {"UnlockHorse", M::GetUnlockHorse, M::SetUnlockHorse},
};

// A missing key reads like a stored zero or empty text, so a caller cannot tell the two apart
// through these getters.
TEST_F(PlayerPrefsManagerTest, EmptyStoreReadsZeroEverywhere) {
    for (const auto& c : kPlain) EXPECT_EQ(c.get(), 0) << c.key;
    for (const auto& c : kAccumulating) EXPECT_EQ(c.get(), 0) << c.key;
    for (const auto& c : kIndexed) EXPECT_EQ(c.get(0), 0) << c.prefix;
    EXPECT_EQ(M::GetPlayerName(), "");
    EXPECT_EQ(M::GetSensitivity(), 0.0f);
}

TEST_F(PlayerPrefsManagerTest, PlainSettersReplaceTheValueUnderTheirKey) {
    for (const auto& c : kPlain) {
        // Two different values separate replacing from adding: an accumulating setter would leave
        // 10 here, not 3.
        c.set(7);
        c.set(3);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 3) << c.key;
        EXPECT_EQ(c.get(), 3) << c.key;
        // Writing behind the setter's back shows that the getter goes to the store on each call,
        // and that negative numbers come through unclamped.
        PlayerPrefs::SetInt(c.key, -5);
        EXPECT_EQ(c.get(), -5) << c.key;
    }
    // Two rows sharing a key would make this count too small, and a setter that wrote a further
    // key would make it too large.
    EXPECT_EQ(PlayerPrefs::Store().Entries().size(), std::size(kPlain));
}

TEST_F(PlayerPrefsManagerTest, FloatAndTextValuesUseTheirKeysAndTypes) {
    M::SetSensitivity(1.5f);
    M::SetPlayerName("Ninja");
    // Compares the stored type as well as the value, so a number saved as text would fail. 1.5 is
    // exact in binary, which is why plain equality works.
    EXPECT_EQ(PlayerPrefs::Store().Find("Sensitivity"), platform::StoredValue::FromFloat(1.5f));
    EXPECT_EQ(PlayerPrefs::Store().Find("PlayerName"), platform::StoredValue::FromString("Ninja"));
    EXPECT_EQ(M::GetSensitivity(), 1.5f);
    EXPECT_EQ(M::GetPlayerName(), "Ninja");
}

TEST_F(PlayerPrefsManagerTest, AccumulatingSettersAddToTheStoredValue) {
    for (const auto& c : kAccumulating) {
        // Equal steps tell adding from replacing: 3 and 3 give 6, where a replacing setter would
        // leave 3. A negative amount then subtracts, giving 5.
        c.set(3);
        c.set(3);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 6) << c.key;
        c.set(-1);
        EXPECT_EQ(c.get(), 5) << c.key;
    }
}

TEST_F(PlayerPrefsManagerTest, CashAddsSubtractsAndMayGoNegative) {
    M::SetCash(100);
    M::SetCash(50);
    EXPECT_EQ(M::GetCash(), 150);
    M::SetCash(-30);
    EXPECT_EQ(M::GetCash(), 120);
    // Takes the amount to remove as a positive number. There is no floor at zero, so 120 less 200
    // is -80, and a caller that forbids debt has to check the balance first.
    M::DeductCash(200);
    EXPECT_EQ(M::GetCash(), -80);
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), -80);
}

TEST_F(PlayerPrefsManagerTest, AccumulationStopsAtTheEndsOf32Bits) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    for (const auto& c : kAccumulating) {
        c.set(max - 100);
        // The true sum would be 400 above the maximum, so the value stops there instead of
        // wrapping to a negative number.
        c.set(500);
        EXPECT_EQ(c.get(), max) << c.key;
        c.set(max);
        EXPECT_EQ(c.get(), max) << c.key;
        // The surplus cut off earlier is not remembered: one less than the maximum is the result,
        // not the maximum plus 399.
        c.set(-1);
        EXPECT_EQ(c.get(), max - 1) << c.key;
        // The first call brings the value to -2, and the second would pass the lower end, so it
        // stops at the minimum.
        c.set(min);
        c.set(min);
        EXPECT_EQ(c.get(), min) << c.key;
    }
}

TEST_F(PlayerPrefsManagerTest, DeductCashStopsAtTheEndsOf32Bits) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    M::DeductCash(max);
    M::DeductCash(500);
    EXPECT_EQ(M::GetCash(), min);
    M::DeductCash(-1);
    EXPECT_EQ(M::GetCash(), min + 1);
    // The minimum has no positive counterpart in 32 bits, so negating it first would overflow.
    // Subtracting it from min + 1 gives exactly 1, and subtracting it again would give max + 2,
    // which stops at max.
    M::DeductCash(min);
    EXPECT_EQ(M::GetCash(), 1);
    M::DeductCash(min);
    EXPECT_EQ(M::GetCash(), max);
}

TEST_F(PlayerPrefsManagerTest, IndexedKeysAppendThePlainDecimalIndex) {
    for (const auto& c : kIndexed) {
        const std::string prefix = c.prefix;
        // Index 10 shows that both digits are appended without padding, and index 0 that zero gets
        // a digit too. Key 1 must stay absent although 10 begins with the same digit.
        c.set(10, 3);
        c.set(0, 3);
        EXPECT_EQ(PlayerPrefs::GetInt(prefix + "10"), 3) << prefix;
        EXPECT_EQ(PlayerPrefs::GetInt(prefix + "0"), 3) << prefix;
        EXPECT_FALSE(PlayerPrefs::HasKey(prefix + "1")) << prefix;
        EXPECT_EQ(c.get(1), 0) << prefix;
        EXPECT_EQ(c.get(10), 3) << prefix;
    }
    EXPECT_EQ(PlayerPrefs::Store().Entries().size(), 2 * std::size(kIndexed));
}

TEST_F(PlayerPrefsManagerTest, DeleteAllDataErasesEveryKeyOfTheStore) {
    M::SetFirstRun(3);
    M::SetCash(100);
    M::SetUnlockAxe(0, 3);
    // Written past the manager under a key it does not own, to show that the deletion empties the
    // whole store and not just the manager's keys.
    PlayerPrefs::SetString("SomeOtherTool", "x");
    M::DeleteAllData();
    EXPECT_EQ(M::GetFirstRun(), 0);
    EXPECT_TRUE(PlayerPrefs::Store().Entries().empty());
}

}  // namespace
}  // namespace kage
