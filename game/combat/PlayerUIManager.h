#pragma once
// The gameplay HUD's touch controls: which control set shows (on foot, horse, swim, climb),
// which combat, jump, zoom, joystick and weapon buttons a mission offers and which weapon it
// hands the hero at the start, the weapon buttons' equip handlers with their short lock, the
// bow's zoom toggle and precision display, the health-kit button, and the action and lock-on
// buttons.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/character/Item.h"

namespace kage {

class HudMenuManager;
class ItemManager;
class Selectable;
class TouchButton;

class PlayerUIManager final : public Behaviour {
  public:
    enum class CurrentlyEquipedWeapon { None = 0, Axe = 1, Club = 2, Mace = 3, Sword = 4, Hammer = 5, Bow = 6 };
    static constexpr int kWeaponCount = 7;
    // The buttons stay locked this long after an equip (game seconds).
    static constexpr float kEquipLockSeconds = 1.3f;
    // The mission's own weapon comes this long after the start.
    static constexpr float kStartEquipDelay = 0.5f;

    static inline Ref<PlayerUIManager> instance;

    Ref<HudMenuManager> hudMenu;
    Ref<GameObject> healthKitButton;
    Ref<GameObject> requiredHealthKitImage;
    Ref<Text> healthKitCountText;
    Ref<GameObject> healthKitCountImage;
    Ref<GameObject> actionButton;
    Ref<GameObject> bowZoomButton;
    bool toggleZoom = false;
    Ref<GameObject> touchControls;
    Ref<GameObject> horseControl, thirdPersonControl, swimControl, climbControl;
    Ref<GameObject> combatButton, combatButton2;
    Ref<GameObject> zoomButton, jumpButton, joystickButton;
    Ref<GameObject> autoLockOnButton;
    // In the order of CurrentlyEquipedWeapon: unarmed, axe, club, mace, sword, hammer, bow.
    std::array<Ref<Selectable>, kWeaponCount> weaponButtons;
    Ref<GameObject> tutorialMenu;
    CurrentlyEquipedWeapon currentlyEquipedWeapon = CurrentlyEquipedWeapon::None;
    Ref<TouchButton> combatSpriteOne, combatSpriteTwo;
    std::string fistCombatSprite, axeCombatSprite, clubCombatSprite, maceCombatSprite,
        swordCombatSprite, hammerCombatSprite, bowCombatSprite;
    Ref<Image> bowPersionSpriteOne, bowPersionSpriteTwo;
    bool isBowInHand = false;
    Ref<ItemManager> itemManager;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GameStarted();
    void ShowWeaponButtons();
    void CheckForLevelButton();
    void HideWeaponButton(bool value);
    void ShowTouchControls(bool value);
    void ShowHorseControls();
    void ShowTPSControls();
    void ShowSwimControls();
    void ShowClimbControls();
    void ShowJoyStickButton();
    void ShowActionButton();
    void HideActionButton();
    void WeaponBeforeAction();
    void WeaponAfterAction();
    void EquipWeapon_UnArmed();
    void EquipWeapon_Axe();
    void EquipWeapon_Club();
    void EquipWeapon_Mace();
    void EquipWeapon_Sword();
    void EquipWeapon_Hammer();
    void EquipWeapon_Bow();
    void ShowBowZoomButton();
    void HideBowZoomButton();
    void OnClick_BowZoom();
    void UpdateBowPercision(float value);
    void ShowLockOnButton();
    void HideLockOnButton();
    void InitHealthKitCount();
    void OnClick_UseHealthKit();
    void UsedAHealthKit();
    void HealthAnimate() {}

    // The hero the controls drive: the player spawner's current player, or nullptr.
    [[nodiscard]] GameObject* currentPlayer() const;
    // Equips through the operation of that weapon.
    void Equip(CurrentlyEquipedWeapon weapon);

  private:
    // The equip family's steps; `record` false keeps currentlyEquipedWeapon (putting the
    // weapon away for a climb or a swim).
    void EquipWeapon(CurrentlyEquipedWeapon weapon, bool record);
    void LockWeaponButtons();
    Routine UnlockWeaponButtons();
    void SetWeaponButtonsInteractable(bool value);
    void ShowControlSet(const Ref<GameObject>& shown);
    void EquipLater(CurrentlyEquipedWeapon weapon);
    [[nodiscard]] const std::string& CombatSprite(CurrentlyEquipedWeapon weapon) const;

    ListenerToken gameStartToken_ = 0;
};

}  // namespace kage
