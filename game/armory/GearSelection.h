#pragma once
// The weapon selection (the armory): the hero on a stage with the shown weapon in view of an
// orbit preview camera, its name and spec bars, its price, and the lock and Buy button of a
// weapon not owned or the Equip / Equipped button of one owned. Buying pays from the profile's
// cash and does not equip; equipping makes the weapon its kind's weapon for missions. Every
// kind has its own owned flags, equipped variant, prices, models and slot highlight; the kind
// shown is the tabs' selectedWeaponType. Also shows the grenade and health-kit counts.
//
// Opening the armory shows the equipped axe; changing tabs shows that kind's equipped weapon,
// not the one browsed last. While the armory tutorial is pending the club steps report to it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/profile/SelectedWeaponType.h"

namespace kage {

class CanvasHandler;
class GearSelectionTutorial;
class GearSpecManager;
class GearsButtonsToggle;
class SelectedArmor;
class WeaponSkinSelector;
struct WeaponCategory;

class GearSelection : public Behaviour {
  public:
    static constexpr std::string_view kBowParameter = "IsBowEquiped";  // hero animator bool

    // ---- scene settings ----
    Ref<CanvasHandler> canvasHandler;  // prices (gameData), top bar, store popup
    Ref<GearSelectionTutorial> selectionTutorial;
    std::string gearCamera;            // template of the orbit preview camera
    Ref<Transform> gearCameraViewPos;  // the point the camera orbits
    Ref<GameObject> character;         // the hero on the stage
    Ref<Animator> characterAnimator;
    std::vector<Ref<GameObject>> axeGear;  // weapon models on the stage, by variant index
    std::vector<Ref<GameObject>> clubGear;
    std::vector<Ref<GameObject>> maceGear;
    std::vector<Ref<GameObject>> swordGear;
    std::vector<Ref<GameObject>> hammerGear;
    std::vector<Ref<GameObject>> bowGear;
    Ref<SelectedArmor> selectedArmor;
    Ref<GearSpecManager> gearSpecs;
    Ref<GearsButtonsToggle> gearsButtonsToggle;
    Ref<WeaponSkinSelector> axeSkinSelector;  // each kind's slot highlight
    Ref<WeaponSkinSelector> clubSkinSelector;
    Ref<WeaponSkinSelector> maceSkinSelector;
    Ref<WeaponSkinSelector> swordSkinSelector;
    Ref<WeaponSkinSelector> hammerSkinSelector;
    Ref<WeaponSkinSelector> bowSkinSelector;
    Ref<Text> grenadeCountText;
    Ref<Text> healthKitCountText;
    Ref<GameObject> rotHand;  // drag-to-rotate hint; may be absent
    Ref<GameObject> lockImage;
    Ref<GameObject> equipGearButton;
    Ref<GameObject> equipedGearButton;
    Ref<GameObject> purchaseGearButton;
    Ref<Text> gearPriceText;  // its parent is the price tag that is shown or hidden

    // Shows the equipped axe, its price, the counts, the locks and the hint.
    void OnEnable() override;
    // Removes the camera and puts the hero and the models away.
    void OnDisable() override;

    // Slot button `i` of the shown row (also the main menu's weapon shortcut).
    void OnClick_SelectGearByIndex(int i);
    // The equip button: the shown weapon becomes its kind's equipped weapon.
    void Onclick_SelectGear();
    // The purchase button: pays and marks the shown weapon owned, or, short of cash, plays the
    // no-cash cue and opens the store with nothing changed.
    void OnClick_BuyGear();
    // Redraws lock, price tag and action buttons for the shown weapon.
    void CheckForLocks();
    // Shows the shown kind's equipped weapon.
    void ResetGearIndex();
    // Redraws the grenade and health-kit counts from the profile.
    void InitGrenadeAndHealthKit();

    // The kind on the stage: the tabs' choice (the axe while there are no tabs).
    [[nodiscard]] SelectedWeaponType ShownCategory() const;
    // The designer's price of the weapon on the stage; empty without one.
    [[nodiscard]] std::optional<int> ShownPrice() const;

  private:
    Ref<GameObject> cam;  // the preview camera made last; at most one exists
    int currentGearIndex = 0;

    [[nodiscard]] const std::vector<Ref<GameObject>>* GearOf(SelectedWeaponType type) const;
    [[nodiscard]] WeaponSkinSelector* SkinSelectorOf(SelectedWeaponType type) const;
    void ShowModel(SelectedWeaponType type, int index, bool shown) const;
    void HideAllModels() const;
    void ShowPrice(const WeaponCategory& category) const;
    void ReplaceCamera();
    void DestroyCamera();
    // The tutorial, only while its sequence is still pending.
    [[nodiscard]] GearSelectionTutorial* PendingTutorial() const;
};

}  // namespace kage
