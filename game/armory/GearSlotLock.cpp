/*
 * Fills in the slot's price when the button is activated, then polls the profile's owned flag on
 * each update. The lock and the price badge are switched only when that flag differs from the
 * state last drawn.
 */
#include "game/armory/GearSlotLock.h"

#include <string>

#include "game/armory/WeaponCategory.h"
#include "game/menus/CanvasHandler.h"

namespace kage {

void GearSlotLock::OnEnable() {
    const WeaponCategory* category = WeaponCategory::Of(kind);
    const CanvasHandler* handler = canvasHandler.get();
    if (Text* label = priceText.get(); label != nullptr && category != nullptr &&
                                       handler != nullptr && handler->gameData != nullptr) {
        const std::optional<int> price = category->PriceOf(*handler->gameData, index);
        label->text = price ? std::to_string(*price) : "";
    }
    // Clearing the drawn state forces the Redraw below to set the lock and badge, whatever state
    // they were left in.
    shownOwned_.reset();
    Redraw();
}

void GearSlotLock::Update() {
    Redraw();
}

void GearSlotLock::Redraw() {
    const WeaponCategory* category = WeaponCategory::Of(kind);
    if (category == nullptr) return;
    const bool owned = category->IsOwned(index);
    // An empty optional equals neither true nor false, so the first pass after OnEnable gets
    // through; later passes stop here until the flag flips.
    if (shownOwned_ == owned) return;
    shownOwned_ = owned;
    if (GameObject* lock = lockImage.get()) lock->SetActive(!owned);
    if (const Text* label = priceText.get()) {
        if (GameObject* badge = label->gameObject().parent()) badge->SetActive(!owned);
    }
}

}  // namespace kage
