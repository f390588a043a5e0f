#pragma once
// The store popups of the menu scene and of a mission's HUD. Each builder makes its popup,
// hidden, under popupsRoot and returns the popup's root object (carrying the store
// component); `type` tells the store which scene it reports to. Object names are listed in
// docs/scenes.md.
#include <functional>

#include "game/profile/StoreType.h"

namespace kage {
class GameObject;
}  // namespace kage

namespace kage::content {

// What the store popup's own buttons lead to: its cross, and its ways to the other two stores.
struct StoreWays {
    std::function<void()> close, openGrenades, openHealthKits;
};

// "storePopup" (StoreManager): the cash, the three free rewards for a watched video, and the
// ways to the grenade and health-kit stores.
GameObject& BuildStorePopup(GameObject& popupsRoot, StoreType type, StoreWays ways);
// "grenadeStorePopup" (GrenadeStore): the cash, three grenade packs and the message panel.
GameObject& BuildGrenadeStorePopup(GameObject& popupsRoot, StoreType type);
// "healthKitStorePopup" (HealthStore): the cash, three health-kit packs and the message panel.
GameObject& BuildHealthKitStorePopup(GameObject& popupsRoot, StoreType type);

}  // namespace kage::content
