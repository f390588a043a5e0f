/*
 * Checks how the armory shows whether a club can be had: a lock and a price on the slots still to
 * be bought, and one of two sprites on the purchase button. SetUp hangs the lock and look
 * components on the slots and button that the base fixture has built, and the tests then work the
 * armory through tabs, slots and presses. Cash is changed between steps, and a frame runs before
 * the looks are read again, so a look may follow the balance without a new selection.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/armory/BuyButtonLook.h"
#include "game/armory/GearSlotLock.h"
#include "tests/game/armory/GearFixture.h"

namespace kage::testing {
namespace {

using Kind = SelectedWeaponType;
using Prefs = PlayerPrefsManager;
// SetUp hands these names to the look as its two sprites and BuyLook compares against them, so
// they must stay different from each other.
constexpr const char* kAffordable = "buy";
constexpr const char* kShort = "buy_short";

// The armory with a lock and price on each club slot and the purchase button's two looks.
class GearPriceLooksTest : public GearTest {
  protected:
    std::array<Ref<GameObject>, kWeapons> locks;
    std::array<Ref<Text>, kWeapons> prices;

    void SetUp() override {
        GearTest::SetUp();
        for (int i = 0; i < kWeapons; ++i) {
            GameObject& face = slots[Index(Kind::Club)][static_cast<size_t>(i)]->gameObject();
            auto& lock = face.AddComponent<GearSlotLock>();
            lock.canvasHandler = canvas;
            lock.kind = Kind::Club;
            lock.index = i;
            lock.lockImage = face.CreateChild("lockImage");
            lock.priceText =
                face.CreateChild("priceTag").CreateChild("priceText").AddComponent<Text>();
            locks[static_cast<size_t>(i)] = lock.lockImage;
            prices[static_cast<size_t>(i)] = lock.priceText;
        }
        auto& look = buy->gameObject().AddComponent<BuyButtonLook>();
        look.gearSelection = selection;
        look.face = buy->GetComponent<Image>();
        look.affordableSprite = kAffordable;
        look.unaffordableSprite = kShort;
    }

    // The club slots that show their lock and their price tag.
    [[nodiscard]] std::vector<int> Locked() const {
        std::vector<int> locked;
        for (int i = 0; i < kWeapons; ++i) {
            const bool lock = locks[static_cast<size_t>(i)]->activeInHierarchy();
            const bool tag = prices[static_cast<size_t>(i)]->gameObject().activeInHierarchy();
            // A mismatch is reported without ending the test, and the slot is then listed by its
            // lock alone.
            EXPECT_EQ(lock, tag) << "slot " << i;
            if (lock) locked.push_back(i);
        }
        return locked;
    }
    [[nodiscard]] std::string BuyLook() const { return buy->GetComponent<Image>()->sprite; }
};

TEST_F(GearPriceLooksTest, UnownedSlotsShowLockAndPriceUntilBought) {
    Category(Kind::Club).setOwned(3, WeaponCategory::kOwned);
    Open();
    ASSERT_TRUE(Tab(Kind::Club));
    // Slot 3 was made owned above and slot 0 counts as owned without any setup, which leaves 1, 2
    // and 4.
    EXPECT_EQ(Locked(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(prices[1]->text, "300");
    EXPECT_EQ(prices[4]->text, "3000");

    Prefs::SetCash(300);
    ASSERT_TRUE(Slot(Kind::Club, 1));
    ASSERT_TRUE(Press(buy));
    Frames(1);
    EXPECT_EQ(Locked(), (std::vector<int>{2, 4}));
    EXPECT_EQ(Prefs::GetCash(), 0);
}

TEST_F(GearPriceLooksTest, BuyLooksDifferentWhileTheCashIsShortOfTheShownPrice) {
    struct Case {
        int cash;
        int slot;  // club prices: 300, 900, 1800, 3000
        const char* look;
    };
    const Case cases[] = {{299, 1, kShort}, {300, 1, kAffordable}, {301, 1, kAffordable},
                          {899, 2, kShort}, {900, 2, kAffordable}, {-5, 1, kShort}};
    Open();
    ASSERT_TRUE(Tab(Kind::Club));
    for (const Case& c : cases) {
        // SetCash adds to the balance, so passing the difference lands on the wanted amount: going
        // from 299 to 300 adds 1, and going from 900 to -5 adds -905.
        Prefs::SetCash(c.cash - Prefs::GetCash());
        ASSERT_TRUE(Slot(Kind::Club, c.slot));
        Frames(1);
        EXPECT_EQ(BuyLook(), c.look) << c.cash << " for slot " << c.slot;
    }

    // A reward while the weapon is shown changes the look without another selection, and a
    // short press still opens the store.
    Prefs::SetCash(299 - Prefs::GetCash());
    ASSERT_TRUE(Slot(Kind::Club, 1));
    Frames(1);
    ASSERT_EQ(BuyLook(), kShort);
    ASSERT_TRUE(Press(buy));
    EXPECT_TRUE(Popup(SubMenuNames::STORE).activeSelf());
    // This adds to the 299 already held, giving 799 against the shown price of 300.
    Prefs::SetCash(500);
    Frames(1);
    EXPECT_EQ(BuyLook(), kAffordable);
}

}  // namespace
}  // namespace kage::testing
