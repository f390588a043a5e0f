#pragma once
// The tutorial menu of the first missions. In mission 0 it leafs through the step panels
// (`tutorialObjects`) one button press at a time; in every mission it teaches with hint
// panels that trigger volumes and the bow lesson raise. While a hint panel is up the hero's
// input is locked; the panel's button hides it, does what it taught (crouch, lock on) and
// releases the input. The equip lesson keeps the input locked through its follow-up panel.
// Nothing is stored: the lessons run each time the mission is played.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace kage {

class CharacterInput;
class PlayerUIManager;

class TutorialMenuManager final : public Behaviour {
  public:
    // The equip panel's follow-up comes this long after its button (game seconds).
    static constexpr float kLockEnemyDelay = 1;

    static inline Ref<TutorialMenuManager> instance;  // set when it wakes

    // ---- scene settings ----
    Ref<PlayerUIManager> uiMan;
    std::vector<Ref<GameObject>> tutorialObjects;  // the step panels, in order
    float delayInTutorial = 1;                     // seconds before the first step
    Ref<GameObject> crouchTutorial, lockOnTutorial, equipWeaponTutorial, lockOnEnemyTutorial,
        bowAimTutorial;

    int tutorialIndex = 0;  // the step shown or waited for

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- step sequence ----
    // Listener of the game start: the sequence runs in mission 0 only.
    void GameStarted();
    // Shows the current step after `value` seconds of game time.
    Routine StartTutorial(float value);
    // The step panel's button: hides it and moves on (joystick after step 0, arrow after
    // step 1, the end after the last).
    void OnClick_PlayedTutorial();

    // ---- hint panels ----
    void ShowCrouchTutorial();
    void ShowLockOnTutorial();
    void ShowEquipWeaponTutorial();
    void ShowLockOnEnemyTutorial();
    void ShowBowAimTutorial();
    void OnClick_PressCrouchButton();
    void OnClick_PressLockOnButton();
    void OnClick_PressEquipClub();
    void OnClick_PressEnemyLock();
    void OnClick_PressBowZoom();

    // The hero's input component (the spawner's current player), or nullptr.
    [[nodiscard]] static CharacterInput* HeroInput();
    // Locks (true) or releases all input of the hero.
    static void LockAllInput(bool value);

  private:
    void DelayInShowLockEnemyTut();
    // Hides `panel` and releases all input of the hero.
    static void Dismiss(const Ref<GameObject>& panel);

    ListenerToken gameStartToken_ = 0;
};

}  // namespace kage
