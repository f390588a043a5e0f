// The typed contract, run against both stores.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/kv/MemoryKeyValueStore.h"
#include "platform/kv/SqliteKeyValueStore.h"
#include "tests/platform/TempFolder.h"

namespace kage::platform {
namespace {

struct MemoryStore {
    std::unique_ptr<KeyValueStore> Make() { return std::make_unique<MemoryKeyValueStore>(); }
};

// The folder belongs to the maker, so the database file has a place to live for as long as the
// maker does.
struct SqliteStore {
    test::TempFolder folder;
    std::unique_ptr<KeyValueStore> Make() {
        auto opened = SqliteKeyValueStore::Open(folder / "profile.db");
        EXPECT_TRUE(opened) << opened.error();
        return std::move(opened).value();
    }
};

template <class Maker>
class KeyValueStoreTest : public ::testing::Test {
  protected:
    // The order of these two members matters: maker must exist before its Make() runs, and
    // destruction goes in reverse, so the store is closed before SqliteStore removes its folder.
    Maker maker;
    std::unique_ptr<KeyValueStore> store = maker.Make();
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(KeyValueStoreTest, Stores);

TYPED_TEST(KeyValueStoreTest, AbsentKeyReadsTheZeroValueOfEachType) {
    // The fixture is a dependent base class in a typed test, so its members are reachable only
    // through this->.
    KeyValueStore& s = *this->store;
    EXPECT_EQ(s.GetInt("Cash"), 0);
    EXPECT_EQ(s.GetFloat("Sensitivity"), 0.0f);
    EXPECT_EQ(s.GetString("PlayerName"), "");
    EXPECT_FALSE(s.HasKey("Cash"));
    EXPECT_FALSE(s.Find("Cash").has_value());
}

TYPED_TEST(KeyValueStoreTest, KeyReadAsAnotherTypeReadsThatTypesZeroValue) {
    KeyValueStore& s = *this->store;
    s.SetInt("i", 7);
    s.SetFloat("f", 1.5f);
    s.SetString("s", "Ninja");

    EXPECT_EQ(s.GetFloat("i"), 0.0f);
    EXPECT_EQ(s.GetString("i"), "");
    EXPECT_EQ(s.GetInt("f"), 0);
    EXPECT_EQ(s.GetString("f"), "");
    EXPECT_EQ(s.GetInt("s"), 0);
    EXPECT_EQ(s.GetFloat("s"), 0.0f);
    // The value is still there for its own type.
    EXPECT_EQ(s.GetInt("i"), 7);
    EXPECT_EQ(s.GetFloat("f"), 1.5f);
    EXPECT_EQ(s.GetString("s"), "Ninja");
}

TYPED_TEST(KeyValueStoreTest, SetReplacesValueAndType) {
    KeyValueStore& s = *this->store;
    // A key holds one value of one type at a time: after the string is set, the int 3 is gone and
    // GetInt falls back to 0.
    s.SetInt("k", 3);
    s.SetString("k", "three");
    EXPECT_EQ(s.GetInt("k"), 0);
    EXPECT_EQ(s.GetString("k"), "three");
    EXPECT_EQ(s.Find("k"), StoredValue::FromString("three"));

    s.SetFloat("k", 0.25f);
    EXPECT_EQ(s.GetString("k"), "");
    EXPECT_EQ(s.Find("k"), StoredValue::FromFloat(0.25f));

    s.SetInt("k", std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s.GetInt("k"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s.GetFloat("k"), 0.0f);
}

TYPED_TEST(KeyValueStoreTest, DeleteKeyRemovesOnlyThatKey) {
    KeyValueStore& s = *this->store;
    s.SetInt("UnlockAxe1", 3);
    // The first key is a prefix of the second, so a delete that matched by prefix would also take
    // UnlockAxe10.
    s.SetInt("UnlockAxe10", 3);
    s.DeleteKey("UnlockAxe1");
    // Deleting a key that was never set is allowed and changes nothing.
    s.DeleteKey("neverSet");
    EXPECT_FALSE(s.HasKey("UnlockAxe1"));
    EXPECT_EQ(s.GetInt("UnlockAxe1"), 0);
    EXPECT_EQ(s.GetInt("UnlockAxe10"), 3);
}

TYPED_TEST(KeyValueStoreTest, DeleteAllErasesEveryKeyAndTheStoreStaysUsable) {
    KeyValueStore& s = *this->store;
    s.SetInt("FirstRunNinja", 3);
    s.SetFloat("Sensitivity", 1.5f);
    s.SetString("PlayerName", "Ninja");
    s.DeleteAll();
    EXPECT_TRUE(s.Entries().empty());
    EXPECT_EQ(s.GetInt("FirstRunNinja"), 0);
    EXPECT_EQ(s.GetString("PlayerName"), "");

    // The same value as before the erase: a store that skips unchanged values must not compare
    // with what it has erased.
    s.SetInt("FirstRunNinja", 3);
    EXPECT_EQ(s.GetInt("FirstRunNinja"), 3);
}

TYPED_TEST(KeyValueStoreTest, EntriesAreSortedByKey) {
    KeyValueStore& s = *this->store;
    s.SetString("b", "x");
    s.SetInt("c", 1);
    s.SetFloat("a", 2.0f);
    // Keys sort by byte value, not alphabetically without case: "B" is 0x42 and comes before "a",
    // 0x61.
    s.SetInt("B", 4);
    const std::vector<std::pair<std::string, StoredValue>> expected = {
        {"B", StoredValue::FromInt(4)},
        {"a", StoredValue::FromFloat(2.0f)},
        {"b", StoredValue::FromString("x")},
        {"c", StoredValue::FromInt(1)},
    };
    EXPECT_EQ(s.Entries(), expected);
}

}  // namespace
}  // namespace kage::platform
