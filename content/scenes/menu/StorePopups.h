#pragma once
// The menu scene's store popups. Each builder makes its popup, hidden, under popupsRoot and
// returns the popup's root object (carrying the store component) for the controller's
// subMenusList. The consumable stores reach the menu controller through its instance.
// Object names are listed in docs/scenes.md.
namespace kage {
class GameObject;
class CanvasHandler;
}  // namespace kage

namespace kage::content {

// "storePopup" (StoreManager): the cash, the three free rewards for a watched video, and the
// ways to the grenade and health-kit stores.
GameObject& BuildStorePopup(GameObject& popupsRoot, CanvasHandler& canvas);
// "grenadeStorePopup" (GrenadeStore): the cash, three grenade packs and the message panel.
GameObject& BuildGrenadeStorePopup(GameObject& popupsRoot);
// "healthKitStorePopup" (HealthStore): the cash, three health-kit packs and the message panel.
GameObject& BuildHealthKitStorePopup(GameObject& popupsRoot);

}  // namespace kage::content
