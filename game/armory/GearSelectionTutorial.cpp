/*
 * Runs the lesson as a chain in which each reported step holds the button just used and releases
 * the next one. No step number is kept: the order comes from the calls, and only the save flag and
 * the profile outlast a closed armory. OnEnable records the buttons it holds, and
 * BackButtonClicked releases them and sets the flag.
 */
#include "game/armory/GearSelectionTutorial.h"

#include "engine/scene/SceneManager.h"
#include "game/armory/WeaponCategory.h"
#include "game/profile/PlayerDataController.h"

namespace kage {
namespace {

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (Button* b = button.get()) b->interactable = interactable;
}

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable) {
    for (const Ref<Button>& button : buttons) SetInteractable(button, interactable);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetScrolling(const Ref<ScrollRect>& scroller, bool enabled) {
    if (ScrollRect* s = scroller.get()) s->SetEnabled(enabled);
}

// Releases `button` alone and points at it.
void PointAt(const Ref<Button>& button, const Ref<GameObject>& pointer) {
    SetInteractable(button, true);
    SetShown(pointer, true);
}

// Holds `button` again and takes its pointer away.
void Hold(const Ref<Button>& button, const Ref<GameObject>& pointer) {
    SetInteractable(button, false);
    SetShown(pointer, false);
}

}  // namespace

bool GearSelectionTutorial::IsPending() {
    const PlayerDataController* saveFile = PlayerDataController::instance.get();
    // Without a save file the lesson counts as not pending, so it never holds buttons it could not
    // record as finished.
    return saveFile != nullptr && !saveFile->playerData.usedWeaponSelectionBefore;
}

void GearSelectionTutorial::OnEnable() {
    if (!IsPending()) return;
    // Drops the buttons recorded by an earlier opening that ended before Next.
    allButtons.clear();
    for (Button* button : FindObjectsOfType<Button>()) {
        if (!button->isActiveAndEnabled()) continue;
        button->interactable = false;
        allButtons.emplace_back(button);
    }
    SetInteractable(axeButtons, false);
    SetScrolling(axeScrollRect, false);
    PointAt(clubButton, clubButtonAnim);
}

void GearSelectionTutorial::ClubButtonClicked() {
    // The whole row is held before PointAt releases the one slot; the other way round, a slot
    // listed in the row would be held again.
    SetInteractable(clubButtons, false);
    Hold(clubButton, clubButtonAnim);
    PointAt(clubUpgrableButton, clubUpgrableAnimation);
    SetScrolling(clubScrollRect, false);
}

void GearSelectionTutorial::ClubWeaponClicked() {
    Hold(clubUpgrableButton, clubUpgrableAnimation);
    const WeaponCategory& club = *WeaponCategory::Of(SelectedWeaponType::Club);
    if (!club.IsOwned(kClubToBuy)) {
        PointAt(buyButton, buyButtonAnim);
    } else if (!club.IsEquipped(kClubToBuy)) {
        PointAt(equipButton, equipButtonAnim);  // bought in a run that ended before Next
    } else {
        PointAtNext();
    }
}

void GearSelectionTutorial::ClubWeaponPurchased() {
    Hold(buyButton, buyButtonAnim);
    PointAt(equipButton, equipButtonAnim);
}

void GearSelectionTutorial::ClubWeaponEquiped() {
    Hold(equipButton, equipButtonAnim);
    PointAtNext();
}

void GearSelectionTutorial::PointAtNext() {
    Button* next = nextButton.get();
    // A token of 0 means no listener yet. The lesson can reach this point on several openings, and
    // each extra listener would run the ending again.
    if (next != nullptr && nextListener_ == 0) {
        // Added after Next's own bindings, so the navigation has already run when this does.
        nextListener_ = next->onClick.Add([self = Ref<GearSelectionTutorial>(this)] {
            if (GearSelectionTutorial* tutorial = self.get()) tutorial->BackButtonClicked();
        });
    }
    PointAt(nextButton, nextButtonAnim);
}

void GearSelectionTutorial::BackButtonClicked() {
    // The listener stays on Next after the lesson, so later presses end here. Passing this test
    // also proves that the save file used below exists.
    if (!IsPending()) return;
    SetShown(nextButtonAnim, false);
    SetInteractable(allButtons, true);
    SetInteractable(axeButtons, true);
    SetInteractable(clubButtons, true);
    // Buttons hidden when the lesson began, as Buy or Equip may be, are not in allButtons and are
    // released by name.
    for (const Ref<Button>* button : {&equipButton, &buyButton, &clubUpgrableButton, &clubButton}) {
        SetInteractable(*button, true);
    }
    SetScrolling(axeScrollRect, true);
    SetScrolling(clubScrollRect, true);
    PlayerDataController* saveFile = PlayerDataController::instance.get();
    saveFile->playerData.usedWeaponSelectionBefore = true;
    saveFile->Save();
}

}  // namespace kage
