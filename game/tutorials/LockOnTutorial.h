#pragma once
// The lock-on lesson: at the game start a particle and an arrow mark the lesson spot; the
// hero walking onto it (a `LockOnLevel` volume) plays a one-second cut scene that reveals
// the lesson's enemy, then puts the hero back at `playerNewPos` with the controls restored.
// An enemy reaching an `EnemyTrigger` volume ends the cut scene again one second later.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace kage {

class LockOnTutorial final : public Behaviour {
  public:
    static constexpr float kCutSceneSeconds = 1;

    static inline Ref<LockOnTutorial> instace;  // set when it wakes

    Ref<GameObject> player;        // filled at the game start
    Ref<GameObject> playerCamera;  // filled at the game start
    // ---- scene settings ----
    Ref<GameObject> cutScene, arrow, particle, enemy, extraColliders;
    Ref<Transform> playerNewPos;

    void Awake() override { instace = *this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Listener of the game start: takes the hero and its camera, marks the spot.
    void GetReferences();
    // The hero reached the spot (its input is already locked): the cut scene starts.
    void OnEnterTutorialTrigger();
    // Ends the cut scene one second from now.
    void EnemyReached();
    void DelayInEnemyReached();

  private:
    ListenerToken gameStartToken_ = 0;
};

}  // namespace kage
