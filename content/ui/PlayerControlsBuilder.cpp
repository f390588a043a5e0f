/*
 * Builds the on-screen touch controls and stores each widget in PlayerUIManager or
 * PlayerControlsLink. Controls for movement on foot, riding, swimming and climbing live in
 * separate full-screen sets, while the joystick, action button and health kit sit beside those
 * sets and so do not depend on which one is active. BuildPlayerControls makes the sets first,
 * because the later builders fill the one for movement on foot. LinkPlayerControls comes
 * afterwards, once there is a hero to attach.
 */
#include "content/ui/PlayerControlsBuilder.h"

#include <array>
#include <string>

#include "content/ui/PlayerControlsLink.h"
#include "content/ui/Widgets.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/PlayerUIManager.h"
#include "game/missions/HudMenuManager.h"
#include "packages/touch/TouchButton.h"
#include "packages/touch/TouchJoystick.h"

namespace kage::content {
namespace {

// Weapon button names (their handlers) and captions, in the order of the weapon kinds.
constexpr std::array<const char*, PlayerUIManager::kWeaponCount> kWeaponButtons = {
    "EquipWeapon_UnArmed", "EquipWeapon_Axe",    "EquipWeapon_Club", "EquipWeapon_Mace",
    "EquipWeapon_Sword",   "EquipWeapon_Hammer", "EquipWeapon_Bow"};
// Captions count from one while the array counts from zero: the sword is at index 4 and reads 5.
// Both arrays must keep the same order.
constexpr std::array<const char*, PlayerUIManager::kWeaponCount> kWeaponCaptions = {
    "1 FIST", "2 AXE", "3 CLUB", "4 MACE", "5 SWORD", "6 HAMMER", "7 BOW"};
constexpr float kWeaponSize = 76, kWeaponGap = 8;
// Each button takes 76 + 8 = 84, so the row is 7 * 84 = 588 wide, including a gap after the last
// button. The 7 has to follow kWeaponCount.
constexpr Rect kWeaponRow{330, 632, 7 * (kWeaponSize + kWeaponGap), kWeaponSize};

// Makes a picture that takes touches, with an optional caption over its whole face. An empty
// caption adds no label, which suits buttons whose sprite already tells what they do.
TouchButton& Touch(GameObject& parent, std::string name, Rect rect, std::string caption,
                   std::string sprite = "touch_button") {
    Image& face = Picture(parent, std::move(name), rect, sprite);
    face.raycastTarget = true;
    if (!caption.empty()) {
        // The text grows with the button up to 20: a height of 76 gives 16.72, cut to 16, while
        // 100 gives 22 and is held at 20.
        const int size = static_cast<int>(std::min(rect.height * 0.22f, 20.0f));
        Label(face.gameObject(), "label", {0, 0, rect.width, rect.height}, std::move(caption), size)
            .bold = true;
        LocalizeCaption(face.gameObject());
    }
    auto& button = face.gameObject().AddComponent<TouchButton>();
    // Only the default face switches to a pressed sprite; a button with its own sprite keeps it in
    // both states.
    button.SetSprites(sprite, sprite == "touch_button" ? "touch_button_pressed" : sprite);
    return button;
}

// An empty caption makes a set without a heading, as for movement on foot.
Ref<GameObject> Set(GameObject& parent, const char* name, const char* caption) {
    GameObject& set = Panel(parent, name, kFullScreen);
    if (*caption) Localize(Label(set, "setText", {490, 104, 300, 36}, caption, 26, palette::kGold)).bold = true;
    return set;
}

void BuildJoystick(PlayerUIManager& ui, GameObject& root) {
    Image& ring = Picture(root, "joystickButton", {60, 420, 240, 240}, "joystick_bg");
    ring.raycastTarget = true;
    auto& stick = ring.gameObject().AddComponent<TouchJoystick>();
    // The knob starts centred in the ring: (240 - 96) / 2 = 72 on both axes.
    stick.knob = Picture(ring.gameObject(), "knob", {72, 72, 96, 96}, "joystick_knob")
                     .gameObject()
                     .GetComponent<RectTransform>();
    ui.joystickButton = ring.gameObject();
}

void BuildHealthKit(PlayerUIManager& ui, GameObject& root) {
    TouchButton& kit = Touch(root, "healthKitButton", {1170, 190, 86, 86}, "", "health_kit");
    ui.healthKitButton = kit.gameObject();
    GameObject& badge = Picture(kit.gameObject(), "healthKitCountImage", {56, -6, 36, 36}, "button").gameObject();
    ui.healthKitCountImage = badge;
    ui.healthKitCountText = Label(badge, "healthKitCountText", {0, 0, 36, 36}, "0", 20);
    // Shares its rectangle with the count badge, so the two overlap if both are shown.
    ui.requiredHealthKitImage = Picture(kit.gameObject(), "requiredHealthKitImage", {56, -6, 36, 36}, "icon_store").gameObject();
}

void BuildWeapons(PlayerUIManager& ui, GameObject& set) {
    GameObject& row = Panel(set, "weaponButtons", kWeaponRow);
    for (int i = 0; i < PlayerUIManager::kWeaponCount; ++i) {
        const Rect rect{i * (kWeaponSize + kWeaponGap), 0, kWeaponSize, kWeaponSize};
        // The index ties button, caption and slot together: i = 5 is the hammer, placed at x =
        // 420.
        ui.weaponButtons[i] = Touch(row, kWeaponButtons[i], rect, kWeaponCaptions[i]);
    }
}

void BuildCombat(PlayerUIManager& ui, PlayerControlsLink& link, GameObject& set) {
    ui.fistCombatSprite = "combat_fist";
    ui.axeCombatSprite = "combat_axe";
    ui.clubCombatSprite = "combat_club";
    ui.maceCombatSprite = "combat_mace";
    ui.swordCombatSprite = "combat_sword";
    ui.hammerCombatSprite = "combat_hammer";
    ui.bowCombatSprite = "combat_bow";
    // Both combat buttons start with the fist sprite. They are stored as TouchButtons first,
    // because the two object references below are read from them.
    ui.combatSpriteOne = Touch(set, "combatButton", {1100, 530, 150, 150}, "", "combat_fist");
    ui.combatSpriteTwo = Touch(set, "combatButton2", {970, 600, 110, 110}, "", "combat_fist");
    ui.combatButton = ui.combatSpriteOne->gameObject();
    ui.combatButton2 = ui.combatSpriteTwo->gameObject();
    ui.jumpButton = Touch(set, "jumpButton", {1140, 410, 100, 100}, "JUMP").gameObject();
    link.crouchButton = Touch(set, "crouchButton", {1010, 470, 100, 100}, "CROUCH");
    ui.autoLockOnButton = Touch(set, "autoLockOnButton", {1020, 350, 90, 90}, "LOCK").gameObject();
    ui.zoomButton = Touch(set, "zoomButton", {1180, 300, 80, 80}, "ZOOM").gameObject();
    ui.bowZoomButton = Touch(set, "bowZoomButton", {880, 500, 90, 90}, "AIM").gameObject();
}

// Two bars either side of the screen's centre that fill as the bow is drawn; hidden unless
// the bow is in hand.
void BuildBowPrecision(PlayerUIManager& ui, PlayerControlsLink& link, GameObject& set) {
    GameObject& display = Panel(set, "bowPrecision", kFullScreen);
    display.SetActive(false);
    link.bowPrecision = display;
    // The captured `set` is the display panel, not the function's parameter, so the bars are
    // hidden and shown along with it.
    auto bar = [&set = display](const char* name, Rect rect) {
        // Made before the fill, so that it lies behind it and shows the bar's full length while
        // the fill is empty.
        Block(set, std::string(name) + "Back", rect, {0, 0, 0, 0.35f});
        Image& fill = Picture(set, name, rect, "bow_precision");
        fill.type = ImageType::Filled;
        fill.SetFillAmount(0);
        return Ref<Image>(fill);
    };
    ui.bowPersionSpriteOne = bar("bowPersionSpriteOne", {540, 355, 80, 10});
    ui.bowPersionSpriteTwo = bar("bowPersionSpriteTwo", {660, 355, 80, 10});
}

}  // namespace

PlayerUIManager& BuildPlayerControls(GameObject& canvas, HudMenuManager& hud) {
    GameObject& panel = Panel(canvas, "playerControls", kFullScreen);
    // The panel stays inactive while its components are added and their references filled in; it
    // is switched on as the last step.
    panel.SetActive(false);
    auto& ui = panel.AddComponent<PlayerUIManager>();
    auto& link = panel.AddComponent<PlayerControlsLink>();
    link.controls = ui;
    ui.hudMenu = hud;
    GameObject& root = Panel(panel, "touchControls", kFullScreen);
    ui.touchControls = root;
    ui.thirdPersonControl = Set(root, "thirdPersonControl", "");
    ui.horseControl = Set(root, "horseControl", "RIDING");
    ui.swimControl = Set(root, "swimControl", "SWIMMING");
    ui.climbControl = Set(root, "climbControl", "CLIMBING");
    // Movement on foot is the starting mode, so its set alone stays active.
    for (auto* set : {&ui.horseControl, &ui.swimControl, &ui.climbControl}) (*set)->SetActive(false);
    BuildWeapons(ui, *ui.thirdPersonControl);
    BuildBowPrecision(ui, link, *ui.thirdPersonControl);
    BuildCombat(ui, link, *ui.thirdPersonControl);
    // Has to follow BuildCombat, which creates this button.
    ui.bowZoomButton->SetActive(false);
    BuildJoystick(ui, root);
    ui.actionButton = Touch(root, "actionButton", {900, 380, 100, 100}, "ACTION").gameObject();
    ui.actionButton->SetActive(false);
    BuildHealthKit(ui, root);
    panel.SetActive(true);
    return ui;
}

// Needs controls made by BuildPlayerControls, since the link component is used without a null
// check. The hero is stored before Link() runs.
void LinkPlayerControls(PlayerUIManager& controls, GameObject& hero) {
    auto* link = controls.gameObject().GetComponent<PlayerControlsLink>();
    link->hero = hero;
    link->Link();
}

}  // namespace kage::content
