/*
 * Turns each buy button into a call to the shared Buy, passing that pack's count and price along
 * with one description of the grenade goods.
 */
#include "game/store/GrenadeStore.h"

#include "game/profile/PlayerPrefsManager.h"

namespace kage {

void GrenadeStore::OnClick_BuyOneGrenade() {
    BuyGrenade(kOne.items, kOne.price);
}
void GrenadeStore::OnClick_BuyTwoGrenade() {
    BuyGrenade(kTwo.items, kTwo.price);
}
void GrenadeStore::OnClick_BuyThreeGrenade() {
    BuyGrenade(kThree.items, kThree.price);
}

void GrenadeStore::BuyGrenade(int grenadeCount, int cash) {
    static constexpr Goods kGrenades{" Grenade", &PlayerPrefsManager::SetGrenadeCount, true};
    Buy(kGrenades, grenadeCount, cash);
}

}  // namespace kage
