/*
 * Checks the player's control panel: which buttons a mission shows, what equipping does to
 * buttons, sprites and the hero's hands, and how aiming, swimming and health kits work through it.
 * Each test calls Build, drives PlayerUIManager through its methods or a touch button, lets time
 * pass where an effect is delayed, and compares the panel with the hero's own components. Two
 * parameter tables hold the mission rules, with button states packed into short strings.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "packages/character/ShooterManager.h"
#include "packages/touch/TouchButton.h"
#include "tests/game/combat/PlayerControlsFixture.h"

namespace kage {
namespace {

using Weapon = PlayerUIManager::CurrentlyEquipedWeapon;
using testing::PlayerControlsTest;

// Buttons as a string of seven flags: unarmed, axe, club, mace, sword, hammer, bow.
std::string ShownButtons(const PlayerUIManager& ui) {
    // The flags follow the order of weaponButtons, so "1010000" means unarmed and club.
    std::string out;
    for (const auto& button : ui.weaponButtons) out += button->gameObject().activeSelf() ? '1' : '0';
    return out;
}

const char* HeldWeapon(const ItemManager& items) {
    // The weapon area is asked first and wins. The bow is looked for in the other area and counts
    // only when the weapon area is empty; any other item there reads as "none".
    const Item* hand = items.equipped(ItemManager::kWeaponArea);
    const Item* other = items.equipped(ItemManager::kOtherArea);
    if (hand) return ToString(hand->kind);
    if (other && other->kind == ItemKind::Bow) return "bow";
    return "none";
}

struct MissionWeaponsCase {
    int mode, mission;
    const char* buttons;  // as ShownButtons, after the start
    const char* held;     // after half a second
};

class MissionWeaponsTest : public PlayerControlsTest,
                           public ::testing::WithParamInterface<MissionWeaponsCase> {};

TEST_P(MissionWeaponsTest, ShowsTheMissionsButtonsAndHandsItsWeaponHalfASecondLater) {
    const auto& c = GetParam();
    Build(c.mode, c.mission);
    // Taken before play starts, because outside modes 1 and 4 the buttons must stay as they were.
    // The row for mode 2 therefore leaves its string empty, and that string is not compared.
    const std::string before = ShownButtons(*ui);
    HudMenuManager::instance->OnClick_StartGame();
    EXPECT_TRUE(ui->touchControls->activeSelf());
    EXPECT_EQ(ShownButtons(*ui), c.mode == 1 || c.mode == 4 ? std::string(c.buttons) : before);
    // The buttons change at once but the weapon comes later: the hands are still empty at 0.4 s
    // and filled at 0.6 s, on either side of the half second.
    Seconds(0.4f);
    EXPECT_STREQ(HeldWeapon(Items()), "none") << "nothing before half a second";
    Seconds(0.2f);
    EXPECT_STREQ(HeldWeapon(Items()), c.held);
}

// Buttons and weapon are separate rules: mission 9 shows no button yet hands over a sword, while
// mission 20 shows all seven and hands over nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, MissionWeaponsTest,
    ::testing::Values(MissionWeaponsCase{1, 0, "0000000", "none"}, MissionWeaponsCase{1, 1, "0000000", "none"},
                      MissionWeaponsCase{1, 2, "1010000", "club"}, MissionWeaponsCase{1, 5, "1010000", "club"},
                      MissionWeaponsCase{1, 4, "1000001", "bow"}, MissionWeaponsCase{1, 7, "1000001", "bow"},
                      MissionWeaponsCase{1, 6, "1010010", "hammer"}, MissionWeaponsCase{1, 8, "1101000", "mace"},
                      MissionWeaponsCase{1, 9, "0000000", "sword"}, MissionWeaponsCase{1, 18, "0000000", "sword"},
                      MissionWeaponsCase{1, 10, "1111001", "bow"}, MissionWeaponsCase{1, 11, "1001110", "club"},
                      MissionWeaponsCase{1, 12, "1000101", "sword"}, MissionWeaponsCase{1, 13, "1111110", "sword"},
                      MissionWeaponsCase{1, 14, "1111110", "hammer"}, MissionWeaponsCase{1, 15, "1101111", "axe"},
                      MissionWeaponsCase{1, 19, "1101110", "axe"}, MissionWeaponsCase{1, 20, "1111111", "none"},
                      MissionWeaponsCase{4, 0, "0000000", "bow"}, MissionWeaponsCase{2, 5, "", "none"}));

struct LevelButtonsCase {
    int mode, mission;
    // combatButton, combatButton2, jumpButton, zoomButton, joystickButton: 1 on, 0 off, - unchanged
    const char* expected;
};

class LevelButtonsTest : public PlayerControlsTest,
                         public ::testing::WithParamInterface<LevelButtonsCase> {};

TEST_P(LevelButtonsTest, ShowsTheMissionsButtons) {
    const auto& c = GetParam();
    Build(c.mode, c.mission);
    const Ref<GameObject> buttons[] = {ui->combatButton, ui->combatButton2, ui->jumpButton, ui->zoomButton,
                                       ui->joystickButton};
    // Flip every button first so that "unchanged" can be told from "set".
    std::vector<bool> before;
    for (const auto& b : buttons) {
        b->SetActive(!b->activeSelf());
        before.push_back(b->activeSelf());
    }
    ui->CheckForLevelButton();
    for (int i = 0; i < 5; ++i) {
        // With "1011-", for example, the first combat button, jump and zoom must be on, the second
        // combat button off, and the joystick button as the flip left it.
        const char want = c.expected[i];
        const bool expected = want == '-' ? before[i] : want == '1';
        EXPECT_EQ(buttons[i]->activeSelf(), expected) << buttons[i]->name;
    }
}

// Mission 20 of mode 1 and the row for mode 3 leave every button alone; the row for mode 4 shows
// the two combat buttons and hides the rest.
INSTANTIATE_TEST_SUITE_P(Table, LevelButtonsTest,
                         ::testing::Values(LevelButtonsCase{1, 0, "00000"}, LevelButtonsCase{1, 1, "1011-"},
                                           LevelButtonsCase{1, 2, "10111"}, LevelButtonsCase{1, 19, "10111"},
                                           LevelButtonsCase{4, 3, "11000"}, LevelButtonsCase{1, 20, "-----"},
                                           LevelButtonsCase{3, 4, "-----"}));

TEST_F(PlayerControlsTest, OverlappingEquipsUnlockTheButtonsOnePointThreeSecondsAfterTheFirst) {
    Build(2, 0);
    ui->EquipWeapon_Sword();
    EXPECT_FALSE(ui->weaponButtons[0]->interactable);
    Seconds(0.5f);
    ui->EquipWeapon_Axe();
    // The clock stands at 1.25 s after the sword and 0.75 s after the axe. The buttons unlock by
    // 1.35 s, so the second equip did not restart the wait; if it had, they would stay locked
    // until 1.8 s.
    Seconds(0.75f);
    for (const auto& b : ui->weaponButtons) EXPECT_FALSE(b->interactable);
    Seconds(0.1f);
    for (const auto& b : ui->weaponButtons) EXPECT_TRUE(b->interactable) << "1.3 s after the first equip";
    // A press on a locked button changes nothing.
    ui->EquipWeapon_Mace();
    auto* bowButton = ui->weaponButtons[6]->gameObject().GetComponent<TouchButton>();
    bowButton->Press();
    bowButton->Release();
    EXPECT_EQ(ui->currentlyEquipedWeapon, Weapon::Mace);
    EXPECT_STREQ(HeldWeapon(Items()), "mace");
}

TEST_F(PlayerControlsTest, EachEquipRecordsTheWeaponAndSetsTheCombatSprites) {
    Build(2, 0);
    // Unarmed stands last, so its "none" follows a held bow and shows that the hands were emptied,
    // not that they were empty all along.
    const struct {
        std::function<void(PlayerUIManager&)> equip;
        Weapon weapon;
        const char* sprite;
        const char* held;
    } cases[] = {{std::mem_fn(&PlayerUIManager::EquipWeapon_Axe), Weapon::Axe, "combat_axe", "axe"},
                 {std::mem_fn(&PlayerUIManager::EquipWeapon_Club), Weapon::Club, "combat_club", "club"},
                 {std::mem_fn(&PlayerUIManager::EquipWeapon_Mace), Weapon::Mace, "combat_mace", "mace"},
                 {std::mem_fn(&PlayerUIManager::EquipWeapon_Sword), Weapon::Sword, "combat_sword", "sword"},
                 {std::mem_fn(&PlayerUIManager::EquipWeapon_Hammer), Weapon::Hammer, "combat_hammer", "hammer"},
                 {std::mem_fn(&PlayerUIManager::EquipWeapon_Bow), Weapon::Bow, "combat_bow", "bow"},
                 {std::mem_fn(&PlayerUIManager::EquipWeapon_UnArmed), Weapon::None, "combat_fist", "none"}};
    for (const auto& c : cases) {
        // One frame separates the equips, far less than the 1.3 s lock, so the lock holds back
        // presses on the buttons and not calls to these methods.
        c.equip(*ui);
        Frames(1);
        EXPECT_EQ(ui->currentlyEquipedWeapon, c.weapon);
        EXPECT_STREQ(HeldWeapon(Items()), c.held);
        EXPECT_EQ(ui->isBowInHand, c.weapon == Weapon::Bow);
        // Both combat buttons take the weapon's picture, and the pressed state uses the same one
        // as the neutral state.
        for (const auto& b : {ui->combatSpriteOne, ui->combatSpriteTwo}) {
            EXPECT_EQ(b->neutralSprite, c.sprite);
            EXPECT_EQ(b->pressedSprite, c.sprite);
        }
    }
}

TEST_F(PlayerControlsTest, TheLockOnButtonNeverShowsWithTheBowInHand) {
    Build(2, 0);
    ui->EquipWeapon_Bow();
    // Hidden first, so that finding it still off afterwards means the show request was refused.
    // With the club in hand the same request succeeds.
    ui->HideLockOnButton();
    ui->ShowLockOnButton();
    EXPECT_FALSE(ui->autoLockOnButton->activeSelf());
    ui->EquipWeapon_Club();
    ui->ShowLockOnButton();
    EXPECT_TRUE(ui->autoLockOnButton->activeSelf());
}

TEST_F(PlayerControlsTest, BowZoomTogglesAimingAndHidingKeepsTheToggle) {
    Build(2, 0);
    auto& shooter = *hero->GetComponent<ShooterManager>();
    ui->EquipWeapon_Bow();
    Frames(2);
    EXPECT_TRUE(ui->bowZoomButton->activeSelf()) << "the bow in hand shows the zoom button";
    ui->OnClick_BowZoom();
    EXPECT_TRUE(shooter.isAlwaysAiming);
    ui->EquipWeapon_Sword();
    Frames(2);
    EXPECT_FALSE(ui->bowZoomButton->activeSelf());
    EXPECT_FALSE(shooter.isAlwaysAiming);
    // Putting the bow away ends the aiming but leaves the toggle true. The next press therefore
    // turns it to false and aims no more, and a further press would be needed to aim again.
    EXPECT_TRUE(ui->toggleZoom);
    ui->OnClick_BowZoom();
    EXPECT_FALSE(shooter.isAlwaysAiming) << "the first press after re-showing releases";
    ui->UpdateBowPercision(0.4f);
    EXPECT_FLOAT_EQ(ui->bowPersionSpriteOne->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(ui->bowPersionSpriteTwo->fillAmount(), 0.4f);
}

TEST_F(PlayerControlsTest, TheSecondCombatButtonDrawsTheBowAndThePrecisionBarsFollowThePower) {
    Build(2, 0);
    auto& shooter = *hero->GetComponent<ShooterManager>();
    auto& second = *ui->combatButton2->GetComponent<TouchButton>();
    // Shown by hand, because this test does not start play, which is what brings up the touch
    // controls elsewhere.
    ui->ShowTouchControls(true);
    ui->EquipWeapon_Bow();
    Frames(2);
    second.Press();
    // Half a second of holding leaves the draw somewhere near the middle; the wide bounds keep the
    // test from depending on the exact rate. The bar has to equal the shooter's power whatever
    // that is.
    Seconds(0.5f);
    EXPECT_GT(shooter.drawPower(), 0.3f);
    EXPECT_LT(shooter.drawPower(), 0.7f);
    EXPECT_FLOAT_EQ(ui->bowPersionSpriteOne->fillAmount(), shooter.drawPower());
    second.Release();
    Frames(2);
    EXPECT_FLOAT_EQ(ui->bowPersionSpriteTwo->fillAmount(), 0) << "the shot resets the power";
}

TEST_F(PlayerControlsTest, SwimmingPutsTheWeaponAwayAndGivesItBack) {
    Build(2, 0);
    for (Weapon weapon : {Weapon::Hammer, Weapon::None}) {
        ui->Equip(weapon);
        // Longer than the 1.3 s button lock, so the equip is over before the swim begins.
        Seconds(1.5f);
        // The hands are emptied but currentlyEquipedWeapon keeps its value, which leaves a record
        // of what to give back. For None there is nothing to return, and the hands stay empty.
        ui->WeaponBeforeAction();
        ui->ShowSwimControls();
        EXPECT_STREQ(HeldWeapon(Items()), "none");
        EXPECT_EQ(ui->currentlyEquipedWeapon, weapon);
        EXPECT_TRUE(ui->swimControl->activeSelf());
        EXPECT_FALSE(ui->thirdPersonControl->activeSelf());
        ui->WeaponAfterAction();
        EXPECT_STREQ(HeldWeapon(Items()), weapon == Weapon::Hammer ? "hammer" : "none");
    }
}

TEST_F(PlayerControlsTest, HealthKitsHealOrOpenTheStore) {
    Build(2, 0);
    GameObject& store = GameObject::Create("healthKitStoreMenu");
    store.SetActive(false);
    // The store has to be known to the HUD before the kit button is used, since with no kit left
    // the press opens it.
    HudMenuManager::instance->healthKitStoreMenu = store;
    auto& health = *hero->GetComponent<HealthController>();
    // Below the maximum, so that a heal would be visible in the first press and is measurable in
    // the second.
    health.currentHealth = 30;
    ASSERT_EQ(PlayerPrefsManager::GetHealthCountCount(), 0);
    ui->OnClick_UseHealthKit();
    EXPECT_TRUE(store.activeSelf());
    EXPECT_EQ(health.currentHealth, 30) << "no kit: nothing else changes";
    EXPECT_TRUE(ui->requiredHealthKitImage->activeSelf());
    EXPECT_FALSE(ui->healthKitCountImage->activeSelf());

    PlayerPrefsManager::SetHealthCount(2);
    // Storing a new count does not go through the panel, so its text is refreshed from the stored
    // value here. From there the count runs 2, then 1 after the press, then 0 after
    // UsedAHealthKit, where the picture for a missing kit comes back.
    ui->InitHealthKitCount();
    EXPECT_EQ(ui->healthKitCountText->text, "2");
    ui->OnClick_UseHealthKit();
    EXPECT_EQ(health.currentHealth, health.maxHealth);
    EXPECT_EQ(PlayerPrefsManager::GetHealthCountCount(), 1);
    EXPECT_EQ(ui->healthKitCountText->text, "1");
    EXPECT_FALSE(ui->requiredHealthKitImage->activeSelf());
    ui->UsedAHealthKit();
    EXPECT_EQ(ui->healthKitCountText->text, "0");
    EXPECT_TRUE(ui->requiredHealthKitImage->activeSelf());
}

}  // namespace
}  // namespace kage
