/*
 * Drives the hero's on-screen controls and weapon changes. OnEnable hides the touch controls and
 * waits for onGameStart; GameStarted then shows them, picks the buttons by mode and mission and
 * schedules the starting weapon. Weapon changes, whether from a button or from code, go through
 * EquipWeapon, which swaps the items, updates isBowInHand and the combat sprites and locks the
 * weapon buttons for a while. Scene references are tested before use, so a missing one just skips
 * its step, and the hero is reached through hudMenu.
 */
#include "game/combat/PlayerUIManager.h"

#include <initializer_list>

#include "engine/ui/Selectable.h"
#include "game/audio/AudioManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/PlayMode.h"
#include "game/profile/PlayerPrefsManager.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/ItemManager.h"
#include "packages/character/ShooterManager.h"
#include "packages/touch/TouchButton.h"

namespace kage {
namespace {

using Weapon = PlayerUIManager::CurrentlyEquipedWeapon;

// Length of kCampaign. Missions from 20 up take kBeyondCampaign, and CheckForLevelButton leaves
// their buttons as they are.
constexpr int kCampaignMissions = 20;

// One row of the campaign's weapons: the buttons shown (bit per weapon) and what the hero
// holds half a second after the start (nothing when `equips` is false).
struct MissionWeapons {
    unsigned buttons;
    bool equips;
    Weapon weapon;
};

// The weapon's value is its bit position. ShowWeaponButtons tests the same bits by index into
// weaponButtons, so that array must follow the order of the enum.
constexpr unsigned Bit(Weapon w) { return 1u << static_cast<int>(w); }
constexpr unsigned kUnarmed = Bit(Weapon::None), kAxe = Bit(Weapon::Axe), kClub = Bit(Weapon::Club),
                   kMace = Bit(Weapon::Mace), kSword = Bit(Weapon::Sword),
                   kHammer = Bit(Weapon::Hammer), kBow = Bit(Weapon::Bow);
// Everything but the bow, bare hands included.
constexpr unsigned kMelee = kUnarmed | kAxe | kClub | kMace | kSword | kHammer;

constexpr MissionWeapons kNone{0, false, Weapon::None};
// Indexed by mission, so rows must stay in order; a row left out at the end would be zero-filled
// and show and equip nothing. Buttons and weapon are independent: mission 9 shows no button yet
// hands out the sword.
constexpr MissionWeapons kCampaign[kCampaignMissions] = {
    kNone,                                                   // 0
    kNone,                                                   // 1
    {kUnarmed | kClub, true, Weapon::Club},                  // 2
    {kUnarmed | kClub, true, Weapon::Club},                  // 3
    {kUnarmed | kBow, true, Weapon::Bow},                    // 4
    {kUnarmed | kClub, true, Weapon::Club},                  // 5
    {kUnarmed | kClub | kHammer, true, Weapon::Hammer},      // 6
    {kUnarmed | kBow, true, Weapon::Bow},                    // 7
    {kUnarmed | kAxe | kMace, true, Weapon::Mace},           // 8
    {0, true, Weapon::Sword},                                // 9
    {kUnarmed | kAxe | kClub | kMace | kBow, true, Weapon::Bow},  // 10
    {kUnarmed | kMace | kSword | kHammer, true, Weapon::Club},    // 11
    {kUnarmed | kSword | kBow, true, Weapon::Sword},              // 12
    {kMelee, true, Weapon::Sword},                                // 13
    {kMelee, true, Weapon::Hammer},                               // 14
    {kUnarmed | kAxe | kMace | kSword | kHammer | kBow, true, Weapon::Axe},  // 15
    {kMelee, true, Weapon::Sword},                                // 16
    {kMelee, true, Weapon::Sword},                                // 17
    {0, true, Weapon::Sword},                                     // 18
    {kUnarmed | kAxe | kMace | kSword | kHammer, true, Weapon::Axe},  // 19
};
// All seven buttons, but no starting weapon is put in the hero's hands.
constexpr MissionWeapons kBeyondCampaign{kMelee | kBow, false, Weapon::None};

// Gives a row for any index: -1 yields the empty row, 5 the club row, and 20 the row beyond the
// campaign.
const MissionWeapons& CampaignWeapons(int mission) {
    if (mission < 0) return kNone;
    return mission < kCampaignMissions ? kCampaign[mission] : kBeyondCampaign;
}

// Indexed by weapon value. The first entry only fills the slot of None, which EquipWeapon never
// looks up.
constexpr ItemKind kItemOf[] = {ItemKind::Axe, ItemKind::Axe,    ItemKind::Club, ItemKind::Mace,
                                ItemKind::Sword, ItemKind::Hammer, ItemKind::Bow};

void SetActive(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void PlayerUIManager::Awake() {
    instance = *this;
}

void PlayerUIManager::OnEnable() {
    ShowTouchControls(false);
    // The listener captures a raw this, so OnDisable must remove it; that also keeps a second
    // activation from running GameStarted twice per start.
    gameStartToken_ = HudMenuManager::onGameStart.Add([this] { GameStarted(); });
    const int mission = PlayerPrefsManager::GetCurrentLevelOfStoryOne();
    if (PlayerPrefsManager::GetMode() == PlayMode::StoryOne && (mission == 0 || mission == 1 || mission == 3)) {
        SetActive(tutorialMenu, true);
    }
    InitHealthKitCount();
}

void PlayerUIManager::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStartToken_);
    gameStartToken_ = 0;
}

void PlayerUIManager::OnDestroy() {
    // Cleared only while it still points here, since the Awake of a later manager may have
    // replaced it.
    if (instance == this) instance = nullptr;
}

void PlayerUIManager::GameStarted() {
    ShowTouchControls(true);
    ShowWeaponButtons();
    CheckForLevelButton();
}

void PlayerUIManager::ShowWeaponButtons() {
    const int mode = PlayerPrefsManager::GetMode();
    if (mode == PlayMode::DefendTheBase) {
        // This mode shows no weapon buttons at all: the hero is simply given the bow.
        HideWeaponButton(false);
        EquipLater(Weapon::Bow);
        return;
    }
    if (mode != PlayMode::StoryOne) return;
    const MissionWeapons& row = CampaignWeapons(PlayerPrefsManager::GetCurrentLevelOfStoryOne());
    // Everything goes off first because the loop below only switches buttons on; one outside the
    // row would otherwise stay visible.
    HideWeaponButton(false);
    for (int i = 0; i < kWeaponCount; ++i) {
        // In mission 4 the bits of bare hands and bow are set, so just those two buttons appear.
        if ((row.buttons & (1u << i)) && weaponButtons[i]) weaponButtons[i]->gameObject().SetActive(true);
    }
    if (row.equips) EquipLater(row.weapon);
}

void PlayerUIManager::CheckForLevelButton() {
    const int mode = PlayerPrefsManager::GetMode();
    const int mission = PlayerPrefsManager::GetCurrentLevelOfStoryOne();
    // Takes pointers because an initializer list of Refs would copy each of them.
    auto set = [](std::initializer_list<const Ref<GameObject>*> objects, bool value) {
        for (const auto* object : objects) SetActive(*object, value);
    };
    if (mode == PlayMode::StoryOne && mission == 0) {
        set({&combatButton, &combatButton2, &jumpButton, &zoomButton, &joystickButton}, false);
    } else if (mode == PlayMode::StoryOne && mission >= 1 && mission < kCampaignMissions) {
        set({&combatButton, &jumpButton, &zoomButton}, true);
        SetActive(combatButton2, false);
        // Mission 1 leaves the joystick button in whatever state it has; from mission 2 on it is
        // shown.
        if (mission >= 2) SetActive(joystickButton, true);
    } else if (mode == PlayMode::DefendTheBase) {
        set({&combatButton, &combatButton2}, true);
        set({&jumpButton, &zoomButton, &joystickButton}, false);
    }
}

void PlayerUIManager::HideWeaponButton(bool value) {
    for (auto& button : weaponButtons) {
        if (button) button->gameObject().SetActive(value);
    }
}

void PlayerUIManager::ShowTouchControls(bool value) { SetActive(touchControls, value); }

// Switches the given set on and the other three off in one pass, so two control sets are never
// left showing together.
void PlayerUIManager::ShowControlSet(const Ref<GameObject>& shown) {
    for (const auto* set : {&horseControl, &thirdPersonControl, &swimControl, &climbControl}) {
        SetActive(*set, *set == shown);
    }
}

void PlayerUIManager::ShowHorseControls() { ShowControlSet(horseControl); }
void PlayerUIManager::ShowTPSControls() { ShowControlSet(thirdPersonControl); }
void PlayerUIManager::ShowSwimControls() { ShowControlSet(swimControl); }
void PlayerUIManager::ShowClimbControls() { ShowControlSet(climbControl); }
void PlayerUIManager::ShowJoyStickButton() { SetActive(joystickButton, true); }
void PlayerUIManager::ShowActionButton() { SetActive(actionButton, true); }
void PlayerUIManager::HideActionButton() { SetActive(actionButton, false); }

// Not recorded, so currentlyEquipedWeapon still names the weapon that WeaponAfterAction has to
// draw again.
void PlayerUIManager::WeaponBeforeAction() { EquipWeapon(Weapon::None, false); }
void PlayerUIManager::WeaponAfterAction() { Equip(currentlyEquipedWeapon); }

void PlayerUIManager::EquipWeapon_UnArmed() { EquipWeapon(Weapon::None, true); }
void PlayerUIManager::EquipWeapon_Axe() { EquipWeapon(Weapon::Axe, true); }
void PlayerUIManager::EquipWeapon_Club() { EquipWeapon(Weapon::Club, true); }
void PlayerUIManager::EquipWeapon_Mace() { EquipWeapon(Weapon::Mace, true); }
void PlayerUIManager::EquipWeapon_Sword() { EquipWeapon(Weapon::Sword, true); }
void PlayerUIManager::EquipWeapon_Hammer() { EquipWeapon(Weapon::Hammer, true); }
void PlayerUIManager::EquipWeapon_Bow() { EquipWeapon(Weapon::Bow, true); }

void PlayerUIManager::Equip(Weapon weapon) { EquipWeapon(weapon, true); }

void PlayerUIManager::EquipLater(Weapon weapon) {
    // The weapon is captured by value, as the callback runs long after this call has returned.
    Invoke([this, weapon] { Equip(weapon); }, kStartEquipDelay);
}

// With `record` false the hands change but the remembered weapon does not. Without an item manager
// the call returns before touching anything, so the record, the sprites and the button lock stay
// as they were.
void PlayerUIManager::EquipWeapon(Weapon weapon, bool record) {
    if (!itemManager) {
        // Kept once found; until then each call looks again, since the hero may not be there yet.
        if (GameObject* player = currentPlayer()) itemManager = player->GetComponent<ItemManager>();
    }
    if (!itemManager) return;
    LockWeaponButtons();
    if (record) currentlyEquipedWeapon = weapon;
    // Both hands are emptied for every choice. For None that is the whole change, and for a weapon
    // it clears the way for the new item.
    itemManager->UnequipBothHands();
    if (weapon != Weapon::None) itemManager->EquipWeapon(kItemOf[static_cast<int>(weapon)]);
    // Also updated for unrecorded changes, so ShowLockOnButton goes by what is really in hand.
    isBowInHand = weapon == Weapon::Bow;
    const std::string& sprite = CombatSprite(weapon);
    for (const auto* button : {&combatSpriteOne, &combatSpriteTwo}) {
        if (*button) (*button)->SetSprites(sprite, sprite);
    }
}

// The table must follow the order of the weapon values. The result refers to a member string, not
// to the local array, so it stays valid after the return.
const std::string& PlayerUIManager::CombatSprite(Weapon weapon) const {
    const std::string* sprites[kWeaponCount] = {&fistCombatSprite,  &axeCombatSprite,
                                                &clubCombatSprite,  &maceCombatSprite,
                                                &swordCombatSprite, &hammerCombatSprite,
                                                &bowCombatSprite};
    return *sprites[static_cast<int>(weapon)];
}

// While locked, the buttons take no taps, but calls from code such as WeaponBeforeAction still go
// through.
void PlayerUIManager::LockWeaponButtons() {
    SetWeaponButtonsInteractable(false);
    StartCoroutine(UnlockWeaponButtons());
}

Routine PlayerUIManager::UnlockWeaponButtons() {
    // Waits in a routine so the equip itself returns at once and the game keeps running during the
    // lock.
    co_await WaitForSeconds(kEquipLockSeconds);
    SetWeaponButtonsInteractable(true);
}

void PlayerUIManager::SetWeaponButtonsInteractable(bool value) {
    for (auto& button : weaponButtons) {
        if (button) button->interactable = value;
    }
}

void PlayerUIManager::ShowBowZoomButton() { SetActive(bowZoomButton, true); }

void PlayerUIManager::HideBowZoomButton() {
    // Aiming ends together with the button; otherwise the hero would keep aiming with no button on
    // screen to stop it.
    SetActive(bowZoomButton, false);
    if (GameObject* player = currentPlayer()) {
        if (auto* shooter = player->GetComponent<ShooterManager>()) shooter->isAlwaysAiming = false;
    }
}

void PlayerUIManager::OnClick_BowZoom() {
    toggleZoom = !toggleZoom;
    if (GameObject* player = currentPlayer()) {
        if (auto* shooter = player->GetComponent<ShooterManager>()) shooter->isAlwaysAiming = toggleZoom;
    }
}

void PlayerUIManager::UpdateBowPercision(float value) {
    for (const auto* image : {&bowPersionSpriteOne, &bowPersionSpriteTwo}) {
        if (*image) (*image)->SetFillAmount(value);
    }
}

void PlayerUIManager::ShowLockOnButton() {
    // The request is ignored while the bow is in hand. FieldOfView hides the button at the start
    // of each scan, so after a change to the bow the next scan takes it down and it stays down.
    if (!isBowInHand) SetActive(autoLockOnButton, true);
}

void PlayerUIManager::HideLockOnButton() { SetActive(autoLockOnButton, false); }

// Reads the stored count afresh. The two images exclude each other: 0 shows
// requiredHealthKitImage, 1 or more shows healthKitCountImage.
void PlayerUIManager::InitHealthKitCount() {
    const int count = PlayerPrefsManager::GetHealthCountCount();
    if (healthKitCountText) healthKitCountText->text = std::to_string(count);
    SetActive(requiredHealthKitImage, count <= 0);
    SetActive(healthKitCountImage, count > 0);
}

void PlayerUIManager::OnClick_UseHealthKit() {
    // With no kit left, the tap leads to the kit menu and neither heals nor changes the count.
    if (PlayerPrefsManager::GetHealthCountCount() <= 0) {
        if (hudMenu) hudMenu->OpenHealthKitMenu();
        return;
    }
    if (GameObject* player = currentPlayer()) {
        if (auto* motor = player->GetComponent<CharacterMotor>()) motor->HealToFull();
    }
    if (AudioManager::instance) AudioManager::instance->Play_Medkit();
    UsedAHealthKit();
}

void PlayerUIManager::UsedAHealthKit() {
    PlayerPrefsManager::SetHealthCount(-1);
    // Runs after the stored count has changed, so the text and images show the new value; using
    // the last kit swaps the images.
    InitHealthKitCount();
}

// Null without a HUD menu or while it has no hero, so callers must test the result.
GameObject* PlayerUIManager::currentPlayer() const {
    return hudMenu ? hudMenu->currentPlayer() : nullptr;
}

}  // namespace kage
