/*
 * Joins the touch panel and the hero in both directions. Update looks for a spawned hero while
 * none is set, then Link subscribes one time: LinkButtons sends presses to the hero's
 * CharacterInput or to the panel's own handlers, and LinkHero lets motor and bow events switch
 * what the panel shows. Riding has no such event here, so Update compares the motor's state with
 * riding_ on each call.
 */
#include "content/ui/PlayerControlsLink.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/combat/PlayerUIManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/ShooterManager.h"
#include "packages/touch/TouchAxes.h"
#include "packages/touch/TouchButton.h"

namespace kage::content {
namespace {

// Wheel notches of one zoom press: from the far view to the near one and back.
constexpr float kZoomNotches = 4;

// A null object, or one with no TouchButton, is skipped and its action dropped, so a panel may
// leave controls out.
void OnPress(const Ref<GameObject>& object, std::function<void()> action) {
    if (!object) return;
    if (auto* button = object->GetComponent<TouchButton>()) button->onPress.Add(std::move(action));
}

}  // namespace

void PlayerControlsLink::Link() {
    // linked_ is set only once both ends exist, so a call made too early does nothing and a later
    // one can still subscribe. Subscribing twice would double each press.
    if (linked_ || !controls || !hero) return;
    linked_ = true;
    LinkButtons();
    LinkHero();
}

void PlayerControlsLink::LinkButtons() {
    PlayerUIManager& ui = *controls;
    auto* input = hero->GetComponent<CharacterInput>();
    auto press = [input](HeroButton button) { return [input, button] { input->Press(button); }; };
    OnPress(ui.combatButton, press(HeroButton::LightAttack));
    // The second button swings heavy, or holds the bow's draw while it is in hand.
    if (auto* second = ui.combatButton2 ? ui.combatButton2->GetComponent<TouchButton>() : nullptr) {
        // The bow is checked at the press, not at linking, so one subscription serves whichever
        // weapon is in hand.
        second->onPress.Add([&ui, input] {
            if (ui.isBowInHand) input->SetDrawHeld(true);
            else input->Press(HeroButton::HeavyAttack);
        });
        // Release ends the draw whatever is in hand by then, so a weapon change in mid-press can't
        // leave it held.
        second->onRelease.Add([input] { input->SetDrawHeld(false); });
    }
    OnPress(ui.jumpButton, press(HeroButton::Jump));
    if (crouchButton) crouchButton->onPress.Add(press(HeroButton::Crouch));
    OnPress(ui.autoLockOnButton, press(HeroButton::LockOn));
    OnPress(ui.actionButton, press(HeroButton::Action));
    OnPress(ui.healthKitButton, [&ui] { ui.OnClick_UseHealthKit(); });
    OnPress(ui.bowZoomButton, [&ui] { ui.OnClick_BowZoom(); });
    OnPress(ui.zoomButton, [this] {
        // Presses alternate: the first scrolls by +4 notches, the second by -4. The flag follows
        // this button alone, not scrolling from elsewhere.
        zoomedIn_ = !zoomedIn_;
        TouchAxes::AddScroll(zoomedIn_ ? kZoomNotches : -kZoomNotches);
    });
    for (int i = 0; i < PlayerUIManager::kWeaponCount; ++i) {
        // Copied into each closure, so button i goes on equipping weapon i after the loop ends.
        const auto weapon = static_cast<PlayerUIManager::CurrentlyEquipedWeapon>(i);
        if (ui.weaponButtons[i]) OnPress(ui.weaponButtons[i]->gameObject(), [&ui, weapon] { ui.Equip(weapon); });
    }
}

void PlayerControlsLink::LinkHero() {
    const Ref<PlayerUIManager> ui = controls;
    auto call = [ui](std::initializer_list<void (PlayerUIManager::*)()> steps) {
        // The steps are copied to a vector because an initializer_list's storage does not outlive
        // the call that passes it, while the handler does. ui is tested before every step, so a
        // panel gone in between stops the rest.
        return [ui, list = std::vector(steps)] {
            for (auto step : list) if (ui) (ui.get()->*step)();
        };
    };
    if (auto* motor = hero->GetComponent<CharacterMotor>()) {
        motor->onShowActionButton.Add(call({&PlayerUIManager::ShowActionButton}));
        motor->onHideActionButton.Add(call({&PlayerUIManager::HideActionButton}));
        motor->onStartSwim.Add(call({&PlayerUIManager::WeaponBeforeAction, &PlayerUIManager::ShowSwimControls}));
        motor->onStartClimb.Add(call({&PlayerUIManager::WeaponBeforeAction, &PlayerUIManager::ShowClimbControls}));
        motor->onEndSwim.Add(call({&PlayerUIManager::WeaponAfterAction, &PlayerUIManager::ShowTPSControls}));
        motor->onEndClimb.Add(call({&PlayerUIManager::WeaponAfterAction, &PlayerUIManager::ShowTPSControls}));
    }
    if (auto* shooter = hero->GetComponent<ShooterManager>()) {
        shooter->onBowShown.Add(call({&PlayerUIManager::ShowBowZoomButton}));
        shooter->onBowHidden.Add(call({&PlayerUIManager::HideBowZoomButton}));
        auto showPrecision = [display = bowPrecision](bool shown) {
            return [display, shown] { if (display) display->SetActive(shown); };
        };
        shooter->onBowShown.Add(showPrecision(true));
        shooter->onBowHidden.Add(showPrecision(false));
        shooter->onDrawPowerChanged.Add([ui](float power) { if (ui) ui->UpdateBowPercision(power); });
    }
}

// In a mission the spawner makes the hero once the briefing is up: the panel takes it then.
void PlayerControlsLink::FollowSpawnedHero() {
    const PlayerSpawnerMenuManager* spawner = PlayerSpawnerMenuManager::instance.get();
    if (spawner == nullptr || !spawner->currentPlayer) return;
    hero = spawner->currentPlayer;
    Link();
}

// The motor raises nothing on mounting: the horse set follows its riding state.
void PlayerControlsLink::Update() {
    if (!hero) FollowSpawnedHero();
    if (!controls || !hero) return;
    auto* motor = hero->GetComponent<CharacterMotor>();
    const bool riding = motor && motor->state() == MotorState::Ride;
    // Acts on changes alone: calling ShowTPSControls on each update off the horse would compete
    // with the swim and climb sets.
    if (riding == riding_) return;
    riding_ = riding;
    if (riding) controls->ShowHorseControls();
    else controls->ShowTPSControls();
}

}  // namespace kage::content
