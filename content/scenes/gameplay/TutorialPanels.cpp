#include "content/scenes/gameplay/TutorialPanels.h"

#include <functional>
#include <string>
#include <utility>

#include "content/ui/Call.h"
#include "content/ui/Widgets.h"
#include "game/combat/ArrowIndicator.h"
#include "game/combat/PlayerUIManager.h"
#include "game/tutorials/TutorialMenuManager.h"

namespace kage::content {
namespace {

using Menu = TutorialMenuManager;

// Hint windows sit high in the middle, clear of the joystick and the combat buttons, so the
// player sees the control the words point at.
constexpr Rect kWindow{340, 120, 600, 200};
constexpr Rect kButton{200, 130, 200, 56};

// One lesson: a window of words with the button that dismisses it; hidden.
Ref<GameObject> Lesson(GameObject& menuObject, std::string name, std::string words, std::string caption,
                       std::string handler, std::function<void()> onClick) {
    Image& window = Block(menuObject, std::move(name), kWindow, {0.07f, 0.06f, 0.08f, 0.86f});
    GameObject& panel = window.gameObject();
    Localize(Label(panel, "messageText", {24, 16, kWindow.width - 48, 110}, std::move(words), 26,
                   palette::kInk));
    LocalizeCaption(MakeButton(panel, std::move(handler), kButton, std::move(caption), std::move(onClick)));
    panel.SetActive(false);
    return panel;
}

struct Step {
    const char* name;
    const char* words;
};

// Mission 0 starts with only the camera drag area; the joystick comes after the first step
// and the guide arrow after the second.
constexpr Step kSteps[] = {
    {"lookTutorial", "Drag on the right of the screen to look around."},
    {"moveTutorial", "Use the joystick to move."},
    {"followTutorial", "Follow the arrow to the glowing spot."},
};

void BuildSteps(GameObject& menuObject, Menu& menu) {
    for (const Step& step : kSteps) {
        menu.tutorialObjects.push_back(
            Lesson(menuObject, step.name, step.words, "OK", "OnClick_PlayedTutorial", Call(menu, &Menu::OnClick_PlayedTutorial)));
    }
}

// The equip lesson's button is the club's own equip: the lesson is met where the weapon
// buttons are hidden, so the panel hands the club over itself.
std::function<void()> EquipClub(Menu& menu, PlayerUIManager& controls) {
    return [lesson = Call(menu, &Menu::OnClick_PressEquipClub),
            equip = Call(controls, &PlayerUIManager::EquipWeapon_Club)] {
        lesson();
        equip();
    };
}

void BuildHints(GameObject& menuObject, Menu& menu, PlayerUIManager& controls) {
    menu.crouchTutorial = Lesson(menuObject, "crouchTutorial", "Crouch to sneak past the patrol unseen.", "CROUCH",
                                 "OnClick_PressCrouchButton", Call(menu, &Menu::OnClick_PressCrouchButton));
    menu.lockOnTutorial = Lesson(menuObject, "lockOnTutorial", "Lock on to keep your enemy in sight.", "LOCK ON",
                                 "OnClick_PressLockOnButton", Call(menu, &Menu::OnClick_PressLockOnButton));
    menu.equipWeaponTutorial = Lesson(menuObject, "equipWeaponTutorial", "Take up your club: tap the button below.",
                                      "CLUB", "OnClick_PressEquipClub", EquipClub(menu, controls));
    menu.lockOnEnemyTutorial =
        Lesson(menuObject, "lockOnEnemyTutorial", "Lock on to the enemy, then strike.", "OK",
               "OnClick_PressEnemyLock", Call(menu, &Menu::OnClick_PressEnemyLock));
    menu.bowAimTutorial = Lesson(menuObject, "bowAimTutorial", "Tap the aim button to keep your bow raised.", "OK",
                                 "OnClick_PressBowZoom", Call(menu, &Menu::OnClick_PressBowZoom));
}

// The guide arrow, shown by the second step: the dojo's lesson spot lies east, to the right.
// It is one of the touch controls, so it goes away with them while a cut scene plays.
void BuildArrow(GameObject& touchControls) {
    GameObject& indicator = Panel(touchControls, "ArrowIndicator", {800, 340, 180, 56});
    Image& arrow = Block(indicator, "arrow", {0, 0, 180, 56}, palette::kGold);
    Label(arrow.gameObject(), "label", {0, 0, 180, 56}, "\u25B6", 34, palette::kFieldInk);
    arrow.gameObject().SetActive(false);
    indicator.AddComponent<ArrowIndicator>().arrow = arrow.gameObject();
}

}  // namespace

void BuildTutorialPanels(GameObject& canvas, PlayerUIManager& controls) {
    GameObject& menuObject = Panel(canvas, "tutorialMenu", kFullScreen);
    auto& menu = menuObject.AddComponent<Menu>();
    menu.uiMan = controls;
    BuildSteps(menuObject, menu);
    BuildHints(menuObject, menu, controls);
    BuildArrow(*controls.touchControls);
    menuObject.SetActive(false);
    controls.tutorialMenu = menuObject;
}

}  // namespace kage::content
