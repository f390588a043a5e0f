#pragma once
// The armory's first-visit lesson: every button of the screen is held except the next one to
// press, which carries a pointer: club tab, the club to buy, Buy, Equip, Next. Next lifts the
// hold and records the lesson in the save file for good; until then every opening of the
// armory starts it again. The weapon selection and its tabs report each step while pending.
//
// A club bought in an earlier run that ended before Next has no Buy button to press: the
// lesson then goes on from what the profile holds (Equip, or Next if it is equipped too).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace kage {

class GearSelection;
class GearsButtonsToggle;

class GearSelectionTutorial : public Behaviour {
  public:
    static constexpr int kClubToBuy = 1;  // the club variant the lesson buys and equips

    // ---- scene settings ----
    Ref<GearSelection> gearSelection;
    Ref<GearsButtonsToggle> buttonsToggle;
    Ref<Button> clubButton;  // the club tab
    Ref<GameObject> clubButtonAnim;
    std::vector<Ref<Button>> axeButtons;  // the axe row's slots
    Ref<ScrollRect> axeScrollRect;
    std::vector<Ref<Button>> clubButtons;  // the club row's slots
    Ref<Button> clubUpgrableButton;        // the slot of club kClubToBuy
    Ref<GameObject> clubUpgrableAnimation;
    Ref<ScrollRect> clubScrollRect;
    Ref<Button> buyButton;
    Ref<GameObject> buyButtonAnim;
    Ref<Button> equipButton;
    Ref<GameObject> equipButtonAnim;
    Ref<Button> nextButton;  // the screen's way on to the mode selection
    Ref<GameObject> nextButtonAnim;

    // While pending: holds every shown button and points at the club tab.
    void OnEnable() override;

    // ---- steps, reported while pending ----
    void ClubButtonClicked();    // the club row is up: point at the club to buy
    void ClubWeaponClicked();    // that club is shown: point at Buy
    void ClubWeaponPurchased();  // it was paid for: point at Equip
    void ClubWeaponEquiped();    // it is being equipped: point at Next
    // Next was pressed (together with its own navigation): release everything, save the flag.
    void BackButtonClicked();

    // The save file says the lesson has not been finished.
    [[nodiscard]] static bool IsPending();

  private:
    std::vector<Ref<Button>> allButtons;  // every button shown when the lesson started
    ListenerToken nextListener_ = 0;      // stays on Next for the life of the scene

    void PointAtNext();
};

}  // namespace kage
