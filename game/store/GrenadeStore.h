#pragma once
// The grenade store popup: packs of one, two or three grenades for cash. Each purchase plays
// the purchase cue and says "You purchased N Grenade".
#include "game/store/ConsumableStore.h"

namespace kage {

class GrenadeStore : public ConsumableStore {
  public:
    // The packs on sale, in button order.
    static constexpr Pack kOne{1, 250};
    static constexpr Pack kTwo{2, 450};
    static constexpr Pack kThree{3, 600};

    StoreType grenadeStoreType = StoreType::Menu;

    void OnClick_BuyOneGrenade();
    void OnClick_BuyTwoGrenade();
    void OnClick_BuyThreeGrenade();

    // Gameplay refresh after a grenade is gained; the player controls show no grenade count.
    void InitializeGrenades() {}

  protected:
    [[nodiscard]] StoreType Type() const override { return grenadeStoreType; }
    void RefreshGameplay() override { InitializeGrenades(); }

  private:
    void BuyGrenade(int grenadeCount, int cash);
};

}  // namespace kage
