#pragma once
// The hero's capsule motor. The object's origin is at the soles; a CapsuleCollider on the
// same object is the body others bump into, and the motor moves by ray queries against
// solid colliders of `groundMask`: walls stop it (it slides along them), slopes up to
// `slopeLimit` and steps up to `stepHeight` carry it, gravity pulls it down until it lands.
// It faces its direction of travel, or its lock-on target while one is set.
//
// In a water volume (a trigger on the "Water" layer) deeper than `swimDepth` it swims at the
// surface. On a ladder (a trigger tagged "Ladder"), or facing a solid wall tagged
// `kClimbableTag` within reach, the action press starts a climb: the stick's up and down move
// the hero along the face, the top edge steps it off onto the ledge, the ground ends it at the
// foot, and jump or action lets go. The events let the HUD swap control sets and put the
// weapon away. Near a Horse the action press mounts it and rides it with the stick; pressed
// again it dismounts.
//
// Hits play the animator's "Hit" reaction (a heavy blow also halts the hero briefly); at
// death the animator's "Death" plays, all input is locked and the hero stops where it falls.
// The death event is the HealthController's `onDead`.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "packages/character/Damage.h"

namespace kage {

class Animator;
class CapsuleCollider;
class CharacterInput;
class Collider;
class HealthController;
class Posture;

enum class MotorState { Ground, Air, Swim, Climb, Ride };

class CharacterMotor final : public Behaviour {
  public:
    // The tag of a solid wall the hero may climb (a level box marked "climb").
    static constexpr const char* kClimbableTag = "Climbable";

    float walkSpeed = 1.6f;    // m/s, the animator's walk
    float runSpeed = 4.5f;     // m/s, the animator's run
    float crouchSpeed = 1.2f;  // m/s
    float swimSpeed = 1.8f;
    float climbSpeed = 1.2f;
    float climbReach = 0.5f;  // metres beyond the capsule a climbable wall may be to grab it
    float jumpSpeed = 5.0f;  // m/s up at take-off: about 1.3 m of rise
    float gravity = 9.81f;
    float stepHeight = 0.4f;
    float slopeLimit = 45.0f;  // degrees
    float turnSpeed = 720.0f;  // degrees per second
    float standingHeight = 1.8f;
    float crouchHeight = 1.1f;
    float radius = 0.35f;
    float swimDepth = 1.2f;  // water this deep at the hero's feet makes it swim
    int groundMask = 0;      // set in Awake to "Default" and "Ground" unless given

    Event<> onStartSwim, onEndSwim, onStartClimb, onEndClimb;
    // The action press does something now (a ladder, a climbable wall ahead, an action
    // trigger, a horse, or letting go of a climb) / no longer: the action button's cue.
    Event<> onShowActionButton, onHideActionButton;
    // The action press inside an action trigger (not a ladder).
    Event<GameObject&> onAction;
    Event<> onJump;

    // A blow stops the hero for this long when heavy (seconds).
    float heavyHitStagger = 0.4f;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetCrouch(bool crouched);
    [[nodiscard]] bool crouched() const { return crouched_; }
    [[nodiscard]] bool isGrounded() const { return state_ == MotorState::Ground; }
    [[nodiscard]] MotorState state() const { return state_; }
    // Standing, walking or in a jump: not riding, swimming or climbing.
    [[nodiscard]] bool onFoot() const { return state_ == MotorState::Ground || state_ == MotorState::Air; }
    // Where the action press does something: at a ladder, a climbable wall, an action
    // trigger or a horse, on a climb (lets go) and riding (dismounts).
    [[nodiscard]] bool canAct() const { return ActionAvailable() || riding_; }
    // The horse being ridden, or nullptr.
    [[nodiscard]] GameObject* mount() const { return riding_.get(); }
    [[nodiscard]] Vector3 velocity() const { return velocity_; }
    // Faces this target while set (lock-on, the driver's face).
    void SetFaceTarget(Ref<GameObject> target) { faceTarget_ = target; }
    // While non-zero the hero keeps looking along it whichever way it moves (aiming the
    // bow); zero gives the facing back to the direction of travel.
    void SetAimDirection(Vector3 direction) { aimDirection_ = direction; }
    // Turns at once to look along `direction` on the ground plane.
    void FaceDirection(Vector3 direction);
    // The player motor's heal to full.
    void HealToFull();

  private:
    // What a climb holds on to: a ladder's rungs or the face of a climbable wall.
    struct ClimbFace {
        Ref<GameObject> surface;  // the ladder trigger or the wall
        Vector3 point;            // on the face
        Vector3 normal;           // out of the face, level: the climber looks against it
        float bottom = 0, top = 0;
    };
    enum class ClimbEnd { Top, Bottom, LetGo };

    void Walk(float dt);
    void OnDamaged(const Damage& damage);
    void OnDied();
    void Swim(float dt);
    void Climb(float dt);
    void Ride(float dt);
    void Mount();
    void Seat();  // the rider in the saddle of the horse it rides
    void Dismount();
    [[nodiscard]] bool ClimbOutOnto(Vector3& position, Vector3 wish, float surface) const;
    void EndSwim();
    void ShowAction(bool show);
    [[nodiscard]] bool ActionAvailable() const;
    // Shows or hides the action button as canAct says (riding keeps it: it dismounts).
    void RefreshAction() { ShowAction(canAct()); }
    // `move` as far as walls let a body reach `reach` ahead of `position` (the capsule's
    // radius, a horse's nose).
    [[nodiscard]] Vector3 BlockedMove(Vector3 position, Vector3 move, float reach) const;
    struct WallHit {
        Vector3 normal;         // of the nearest wall the rays met
        Vector3 side;           // unit, towards the side ray that met it; zero for the centre
        bool edgeOnly = false;  // no centre ray met anything: the capsule's edge caught a corner
    };
    [[nodiscard]] float WallDistance(Vector3 position, Vector3 direction, float length,
                                     WallHit* wall) const;
    bool SnapToGround(Vector3& position, float fall);
    void Turn(Vector3 direction, float dt);
    void UpdateAnimator(float planarSpeed);
    void ApplyHeight();
    [[nodiscard]] bool RoomToStand() const;
    [[nodiscard]] ClimbFace LadderFace() const;
    // The climbable wall straight ahead within `climbReach`, if there is one.
    [[nodiscard]] bool ClimbableWallAhead(ClimbFace* face) const;
    void StartClimb(const ClimbFace& face);
    void EndClimb(ClimbEnd end);
    [[nodiscard]] float CurrentSpeed() const;

    Ref<CharacterInput> input_;
    Ref<Animator> animator_;
    Ref<CapsuleCollider> capsule_;
    Ref<Posture> posture_;
    Ref<GameObject> faceTarget_;
    Ref<GameObject> water_;
    Ref<GameObject> ladder_;
    Ref<GameObject> actionTrigger_;
    Ref<GameObject> horse_;
    Ref<GameObject> riding_;
    ClimbFace climb_;
    Vector3 velocity_;
    Vector3 aimDirection_;
    float staggerLeft_ = 0;
    MotorState state_ = MotorState::Air;
    bool crouched_ = false;
    bool actionShown_ = false;
    bool wallAhead_ = false;  // a climbable wall in reach, as the last step found
};

}  // namespace kage
