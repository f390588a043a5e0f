#include "game/armory/BuyButtonLook.h"

#include "game/armory/GearSelection.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {

bool BuyButtonLook::Affordable() const {
    const GearSelection* selection = gearSelection.get();
    const std::optional<int> price = selection != nullptr ? selection->ShownPrice() : std::nullopt;
    // The purchase's own rule: a price greater than the cash refuses.
    return price && *price <= PlayerPrefsManager::GetCash();
}

void BuyButtonLook::Redraw() {
    if (Image* image = face.get())
        image->sprite = Affordable() ? affordableSprite : unaffordableSprite;
}

}  // namespace kage
