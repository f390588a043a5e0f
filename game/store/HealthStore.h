#pragma once
// The health-kit store popup: packs of one, two or three health kits for cash. A purchase is
// told in the message panel ("You purchased N HealthKit") but plays no cue; a refusal plays
// the no-cash cue.
#include "game/store/ConsumableStore.h"

namespace kage {

class HealthStore : public ConsumableStore {
  public:
    // The packs on sale, in button order.
    static constexpr Pack kOne{1, 300};
    static constexpr Pack kTwo{2, 550};
    static constexpr Pack kThree{3, 700};

    StoreType healthStoreType = StoreType::Menu;

    void OnClick_BuyOneHealthKit();
    void OnClick_BuyTwoHealthKit();
    void OnClick_BuyThreeHealthKit();

    // Gameplay refresh after a health kit is gained: the player controls' health-kit button
    // shows the new count.
    void InitializeHealthKit();

  protected:
    [[nodiscard]] StoreType Type() const override { return healthStoreType; }
    void RefreshGameplay() override { InitializeHealthKit(); }

  private:
    void BuyHealthKit(int healthKitCount, int cash);
};

}  // namespace kage
