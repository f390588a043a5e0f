#pragma once
// The mind of an enemy or a companion: a small explicit state machine (AIState) over the
// fighter's NavMeshAgent, Animator, HealthController and, for a patrol, its WaypointMover.
//
// Enemies sense targets tagged "Player" or "Companion" with Sight and `detection`; a companion
// engages fighters tagged "Enemy" within `engageRadius` of the hero (tag "Player") and
// otherwise follows it. An attack stands still for the wind-up, then swings; the blow lands at
// the swing's "Hit" event only on a target still within reach and arc, so a player who reads
// the wind-up can step away. Damage makes the fighter reel (a heavy blow always, a light one
// when `lightBlowsStagger`) and turns it on the sender. At death (HealthController::onDead, which the game binds) the
// animator's "Death" plays and the agent and the patrol stop.
//
// Sections: tuning · commands · queries · engine events · states.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "packages/character/AIAttack.h"
#include "packages/character/AIState.h"
#include "packages/character/DetectionSettings.h"

namespace kage {

class Animator;
class HealthController;
class NavMeshAgent;
class WaypointMover;
struct AnimationEvent;
struct Damage;

enum class AITeam { Enemy, Companion };

class AIController final : public Behaviour {
  public:
    // --- tuning (a template sets these) ---
    AITeam team = AITeam::Enemy;
    DetectionSettings detection;
    AIAttack attack;
    std::string templateName;      // what the fighter was made from (the driver shows it)
    float walkSpeed = 1.6f;        // patrolling and going to a noise
    float runSpeed = 4.0f;         // chasing
    float alertSeconds = 0.6f;     // the turn-and-look before a chase: the player sees it coming
    float hitReactionSeconds = 0.5f;
    bool lightBlowsStagger = true;  // false: only a heavy blow makes it reel (a giant)
    float followDistance = 3;      // a companion closes up when the hero is further than this
    float engageRadius = 12;       // a companion fights enemies this near the hero
    // A patrol taken up again after a fight or a noise walks on from where it broke off
    // instead of from its first point (a marcher bound somewhere, not a round).
    bool resumePatrol = false;
    // Set by the game's enemy registry when it takes this fighter in.
    bool registered = false;

    // --- commands ---
    // A sleeping fighter senses nothing until it is woken (or hurt).
    void SetSleeping(bool value);
    void Wake() { SetSleeping(false); }
    // Hands over detection settings (a stealth trigger's).
    void SetDetection(float fieldOfView, float maxDetectDistance, float minDetectDistance,
                      float distanceToLostTarget);
    // A noise at `at`: every awake enemy within `radius` is alerted and goes to look.
    static void MakeNoise(Vector3 at, float radius);

    // --- queries ---
    [[nodiscard]] AIState state() const { return state_; }
    [[nodiscard]] GameObject* target() const { return target_.get(); }

    // --- engine events ---
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Enter(AIState next);
    void Rest();  // back to what it does with no target: follow, patrol or idle
    void Engage(GameObject& target);
    void Hear(Vector3 at);

    void UpdateCalm();
    void KeepPost();
    void UpdateAlerted();
    void UpdateChase();
    void UpdateAttack();
    void UpdateReeling();

    // Spot or SpotForLeader, when it is time to look again.
    GameObject* Look();
    [[nodiscard]] int LookSlot() const;
    [[nodiscard]] GameObject* Spot() const;
    [[nodiscard]] GameObject* SpotForLeader() const;
    [[nodiscard]] bool Lost(const GameObject& target) const;
    [[nodiscard]] bool InReach(const GameObject& target) const;
    [[nodiscard]] bool InArc(const GameObject& target) const;
    [[nodiscard]] GameObject* Leader() const;
    [[nodiscard]] float Elapsed() const;

    void GoTo(Vector3 point, float speed);
    void Halt();
    void Face(Vector3 point);
    void BeginAttack();
    void StartSwing();
    void OnAnimationEvent(const AnimationEvent& e);
    void Land();
    void Shoot();
    void OnDamaged(const Damage& damage);
    void OnDied();

    [[nodiscard]] NavMeshAgent* Agent() const;
    [[nodiscard]] Animator* Anim() const;
    [[nodiscard]] HealthController* Health() const;
    [[nodiscard]] WaypointMover* Mover() const;

    AIState state_ = AIState::Idle;
    AIState before_ = AIState::Idle;  // the calm state to go back to
    bool sleeping_ = false;
    Ref<GameObject> target_;
    Vector3 noise_;
    Vector3 post_;  // where an idle guard stands, and how it faces there
    Quaternion postRotation_;
    bool atPost_ = false;
    bool hasNoise_ = false;
    double stateStart_ = 0;
    double nextRepath_ = 0;
    double nextLook_ = 0;
    double readyAt_ = 0;   // the next attack may start from here
    bool swinging_ = false; // the swing has started; its event decides the blow
    ListenerToken healthToken_ = 0, deathToken_ = 0, animToken_ = 0;
    double recoverUntil_ = 0;
    bool landed_ = false;  // the swing's moment has passed; recovering
};

}  // namespace kage
