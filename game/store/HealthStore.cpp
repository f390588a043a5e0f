/*
 * Sells health kits through the shared Buy and, in gameplay, has the player controls redraw their
 * count.
 */
#include "game/store/HealthStore.h"

#include "game/combat/PlayerUIManager.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void HealthStore::OnClick_BuyOneHealthKit() {
    BuyHealthKit(kOne.items, kOne.price);
}
void HealthStore::OnClick_BuyTwoHealthKit() {
    BuyHealthKit(kTwo.items, kTwo.price);
}
void HealthStore::OnClick_BuyThreeHealthKit() {
    BuyHealthKit(kThree.items, kThree.price);
}

// Reached through RefreshGameplay after a purchase and from StoreManager after a free kit; without
// player controls it does nothing.
void HealthStore::InitializeHealthKit() {
    if (PlayerUIManager* controls = PlayerUIManager::instance.get()) controls->InitHealthKitCount();
}

void HealthStore::BuyHealthKit(int healthKitCount, int cash) {
    static constexpr Goods kHealthKits{" HealthKit", &PlayerPrefsManager::SetHealthCount, false};
    Buy(kHealthKits, healthKitCount, cash);
}

}  // namespace kage
