#pragma once
// The rate-the-game popup of a mission's results: a page asking whether the player likes the
// game, then one asking for a rating, which opens this game's product page on the app store.
// Rating, or refusing for good, stops the results screen from asking again.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class RateUs : public Behaviour {
  public:
    // ---- scene settings ----
    Ref<GameObject> likeScreen;
    Ref<GameObject> rateScreen;
    // Scheme and host of the store's pages; left empty, Awake takes settings.json's
    // "store": {"host": ...}, else the game's default store host.
    std::string storeHost;

    void Awake() override;
    void OnEnable() override;

    // Stores the rating as done, opens the product page and hides the popup.
    void RateUsButton();
    // Stores the rating as done.
    static void SetRatePref();
};

}  // namespace kage
