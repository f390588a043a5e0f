/*
 * Moves the hero by hand each physics step: FixedUpdate picks a routine by state_, and that
 * routine reads the input, probes the world with rays, writes the transform and settles the next
 * state. Walk covers both ground and air and starts swimming, climbing and riding; when one of
 * these ends, the state returns to Ground or Air and Walk takes over again. BlockedMove limits
 * level travel and SnapToGround finds the floor, both against groundMask. The trigger callbacks
 * remember what is in reach, and the routines act on it in a later step.
 */
#include "packages/character/CharacterMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "packages/character/ActionTrigger.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/HealthController.h"
#include "packages/character/Horse.h"
#include "packages/character/Posture.h"

namespace kage {
namespace {

// Keeps the capsule this far off a wall, so the next step's rays still start outside it.
constexpr float kSkin = 0.02f;
// How far below the feet the ground is still "under" a walking hero (walks down steps).
constexpr float kGroundSnap = 0.05f;
// Where a climb ends on the ledge, this far past the top of the face.
constexpr float kClimbStepOff = 0.6f;
// Letting go pushes the climber this far off the face, so that it falls clear of it.
constexpr float kLetGoPush = 0.1f;
// A face whose level part of the normal is shorter than this leans too far to be climbed.
constexpr float kUprightFace = 0.7f;
// How high above the water a bank may be for a swimmer to climb out onto it.
constexpr float kBankReach = 0.3f;

// The shortest turn from one yaw to another, -180..180 degrees.
float DeltaAngle(float from, float to) {
    // From 350 to 10 the plain difference is -340, which the wrap turns into +20, the short way
    // round.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

void CharacterMotor::Awake() {
    if (groundMask == 0)
        groundMask = LayerMask::GetMask({"Default", "Ground", "Enemy", "Companion"});
    input_ = GetComponent<CharacterInput>();
    animator_ = GetComponent<Animator>();
    capsule_ = GetComponent<CapsuleCollider>();
    // The enemies' eyes read the crouch from here; a grab holds the hero through it.
    posture_ = GetComponent<Posture>();
    if (!posture_) posture_ = &gameObject().AddComponent<Posture>();
    ApplyHeight();
    if (auto* health = GetComponent<HealthController>()) {
        // The listener holds a Ref and tests it, so an event raised after the motor is gone does
        // nothing.
        health->onReceiveDamage.Add([self = Ref<CharacterMotor>(this)](const Damage& d) {
            if (self) self->OnDamaged(d);
        });
        health->onDead.Add([self = Ref<CharacterMotor>(this)](GameObject&) {
            if (self) self->OnDied();
        });
    }
}

void CharacterMotor::OnDamaged(const Damage& damage) {
    if (animator_) animator_->SetTrigger("Hit");
    // A new heavy blow restarts the stagger instead of adding to it. A light one plays the
    // reaction but leaves the hero free to move.
    if (damage.heavy) staggerLeft_ = heavyHitStagger;
}

void CharacterMotor::OnDied() {
    if (animator_) animator_->SetTrigger("Death");
    // The motor keeps stepping after death. With the input locked the wished movement is zero, so
    // a hero killed in the air still falls, and clearing the face target and aim below stops the
    // body from turning.
    if (input_) input_->LockAllInput(true);
    SetFaceTarget(nullptr);
    aimDirection_ = {};
}

void CharacterMotor::FixedUpdate() {
    const float dt = Time::fixedDeltaTime;
    switch (state_) {
        case MotorState::Swim:
            Swim(dt);
            break;
        case MotorState::Climb:
            Climb(dt);
            break;
        case MotorState::Ride:
            Ride(dt);
            break;
        default:
            Walk(dt);
            break;
    }
}

float CharacterMotor::CurrentSpeed() const {
    if (crouched_) return crouchSpeed;
    return input_ && input_->intent().run ? runSpeed : walkSpeed;
}

void CharacterMotor::Walk(float dt) {
    Vector3 pos = transform().position();
    if (input_ && input_->Consume(HeroButton::Crouch)) SetCrouch(!crouched_);
    // One press does one thing, in the order ladder, horse, action trigger, climbable wall.
    // Climbing and mounting return at once, because they have already placed the hero and changed
    // the state that the rest of this step would work on.
    if (input_ && input_->Consume(HeroButton::Action)) {
        if (ladder_) return StartClimb(LadderFace());
        if (horse_) return Mount();
        ClimbFace wall;
        if (actionTrigger_) {
            if (auto* t = actionTrigger_->GetComponent<ActionTrigger>())
                t->onAction.Invoke(gameObject());
            onAction.Invoke(*actionTrigger_);
        } else if (ClimbableWallAhead(&wall)) {
            return StartClimb(wall);
        }
    }
    staggerLeft_ = std::max(0.0f, staggerLeft_ - dt);
    const bool halted = staggerLeft_ > 0 || (posture_ && posture_->held());
    const Vector3 wish = input_ && !halted ? input_->MoveDirection() * CurrentSpeed() : Vector3{};
    // The press is taken whatever the state, so one made in the air is spent and does not cause a
    // jump on landing.
    const bool jump = input_ && input_->Consume(HeroButton::Jump);
    if (state_ == MotorState::Ground && jump && !crouched_) {
        velocity_.y = jumpSpeed;
        // The state changes here, before the vertical move below, so the take-off step already
        // rises. Gravity is in the other branch and first applies one step later, leaving the
        // first rise at the full jumpSpeed * dt.
        state_ = MotorState::Air;
        if (animator_) animator_->SetTrigger("Jump");
        onJump.Invoke();
    } else if (state_ == MotorState::Air) {
        velocity_.y -= gravity * dt;
    }
    // Level velocity is replaced each step, not built up, so the hero steers as fully in the air
    // as on the ground and stops at once without input.
    velocity_.x = wish.x;
    velocity_.z = wish.z;
    const Vector3 moved = BlockedMove(pos, Vector3{wish.x, 0, wish.z} * dt, radius);
    pos = pos + moved;
    if (state_ == MotorState::Air) {
        float rise = velocity_.y * dt;
        RaycastHit hit;
        // A ceiling within this step's rise cancels the upward speed, and the fall starts with the
        // next step's gravity.
        if (rise > 0 &&
            Physics::Raycast(pos + Vector3::up() * (capsule_ ? capsule_->height : standingHeight),
                             Vector3::up(), hit, rise + kSkin, groundMask,
                             QueryTriggerInteraction::Ignore)) {
            rise = 0;
            velocity_.y = 0;
        }
        pos.y += rise;
        // Landing is tested only when the hero is not rising; otherwise the ground just left would
        // end the jump on its first step. The fall is already in pos, and passing its length lets
        // the ray reach that much further down, so thin ground is harder to miss.
        if (velocity_.y <= 0 && SnapToGround(pos, -rise)) state_ = MotorState::Ground;
    } else if (!SnapToGround(pos, stepHeight + kGroundSnap)) {
        state_ = MotorState::Air;
        velocity_.y = 0;
    }
    // The position is written before Turn and the wall test, which both read it from the
    // transform.
    transform().SetPosition(pos);
    Turn(moved, dt);
    // The speed comes from the distance really covered, so a hero pushing straight into a wall
    // shows as standing.
    UpdateAnimator(moved.magnitude() / dt);
    wallAhead_ = ClimbableWallAhead(nullptr);
    RefreshAction();
    if (water_ && water_->GetComponent<Collider>()) {
        const float surface = water_->GetComponent<Collider>()->bounds().max().y;
        // Swimming starts once the feet are more than swimDepth below the surface. With swimDepth
        // 1.2 and the surface at height 5, that is below 3.8.
        if (surface - pos.y > swimDepth) {
            state_ = MotorState::Swim;
            velocity_ = {};
            if (crouched_) SetCrouch(false);
            if (animator_) animator_->SetBool("Swim", true);
            onStartSwim.Invoke();
        }
    }
}

void CharacterMotor::Swim(float dt) {
    Collider* volume = water_ ? water_->GetComponent<Collider>() : nullptr;
    Vector3 pos = transform().position();
    const Vector3 wish = input_ ? input_->MoveDirection() * swimSpeed : Vector3{};
    const Vector3 moved = BlockedMove(pos, wish * dt, radius);
    pos = pos + moved;
    bool leave = volume == nullptr;
    if (volume != nullptr) {
        const float surface = volume->bounds().max().y;
        // The swimmer's height is tied to the surface, so there is no gravity or diving here.
        pos.y = surface - swimDepth;
        if (ClimbOutOnto(pos, wish, surface)) {
            transform().SetPosition(pos);
            return EndSwim();
        }
        // Probed on a copy, because SnapToGround may move the point even when it returns false.
        // Leaving needs water at least 0.1 shallower than swimDepth, while Walk starts a swim only
        // beyond swimDepth; the gap keeps the hero from switching back and forth at the edge.
        Vector3 feet = pos;
        // Shallow ground under the feet: the hero wades out.
        if (SnapToGround(feet, 0) && surface - feet.y < swimDepth - 0.1f) {
            pos = feet;
            leave = true;
        }
    }
    transform().SetPosition(pos);
    Turn(moved, dt);
    UpdateAnimator(moved.magnitude() / dt);
    if (leave) EndSwim();
}

// Needs a stroke towards something solid just ahead, then looks straight down at a point slightly
// past it. The ray starts 0.4 above the surface and ends at the swimmer's feet. With the surface
// at 5 it starts at 5.4, and a bank is accepted up to 5.3 if it is level enough to stand on.
// `position` changes only when the result is true.
bool CharacterMotor::ClimbOutOnto(Vector3& position, Vector3 wish, float surface) const {
    if (wish.magnitude() < 0.1f) return false;
    const Vector3 dir = wish.normalized();
    if (WallDistance(position, dir, radius + 0.1f, nullptr) >= radius + 0.1f) return false;
    RaycastHit hit;
    const Vector3 above =
        position + dir * (radius + 0.2f) + Vector3::up() * (swimDepth + kBankReach + 0.1f);
    if (!Physics::Raycast(above, Vector3{0, -1, 0}, hit, swimDepth + kBankReach + 0.1f, groundMask,
                          QueryTriggerInteraction::Ignore)) {
        return false;
    }
    if (hit.normal.y < std::cos(slopeLimit * Mathf::Deg2Rad) ||
        hit.point.y > surface + kBankReach) {
        return false;
    }
    position = hit.point;
    return true;
}

void CharacterMotor::EndSwim() {
    // Ground is a first guess: if nothing is underfoot, the next Walk step finds no floor and
    // switches to Air.
    state_ = MotorState::Ground;
    if (animator_) animator_->SetBool("Swim", false);
    onEndSwim.Invoke();
}

void CharacterMotor::ShowAction(bool show) {
    // Events go out only when the shown state changes, so this can be called every step.
    if (show == actionShown_) return;
    actionShown_ = show;
    if (show) {
        onShowActionButton.Invoke();
    } else {
        onHideActionButton.Invoke();
    }
}

bool CharacterMotor::ActionAvailable() const {
    if (state_ == MotorState::Climb) return true;  // lets go
    if (state_ == MotorState::Ride) return false;
    return ladder_ || actionTrigger_ || horse_ || wallAhead_;
}

void CharacterMotor::Mount() {
    // The mounted horse is held apart from horse_, which a trigger exit may clear during the ride.
    // Seat reads riding_, so it must be set first.
    riding_ = horse_;
    state_ = MotorState::Ride;
    velocity_ = {};
    if (crouched_) SetCrouch(false);
    RefreshAction();
    if (capsule_) capsule_->SetEnabled(false);  // the horse's body carries the rider
    if (animator_) animator_->SetBool("Ride", true);
    Seat();
    // The action button stays: its next press dismounts.
    riding_->GetComponent<Horse>()->onMount.Invoke();
}

void CharacterMotor::Ride(float dt) {
    // The horse may have been destroyed under the rider; Dismount copes with that and leaves the
    // hero where it sits.
    if (!riding_) return Dismount();
    if (input_ && input_->Consume(HeroButton::Action)) return Dismount();
    Transform& horse = riding_->transform();
    const Horse& h = *riding_->GetComponent<Horse>();
    Vector3 pos = horse.position();
    const Vector3 wish = input_ ? input_->MoveDirection() * h.gallopSpeed : Vector3{};
    // The horse's own noseReach takes the place of the hero's radius, so it stops with its nose at
    // the wall.
    const Vector3 moved = BlockedMove(pos, wish * dt, h.noseReach);
    pos = pos + moved;
    SnapToGround(pos, stepHeight + kGroundSnap);
    horse.SetPosition(pos);
    // Turned only when it really moved, so a standing or blocked horse keeps its heading.
    if (moved.magnitude() > 1e-4f) horse.SetRotation(Quaternion::Euler(0, moved.yaw(), 0));
    Seat();
    if (animator_) animator_->SetFloat("Speed", 0);  // seated
}

void CharacterMotor::Seat() {
    const Transform& horse = riding_->transform();
    transform().SetPosition(horse.position() + Vector3::up() * riding_->GetComponent<Horse>()->saddleHeight);
    transform().SetRotation(horse.rotation());
}

void CharacterMotor::Dismount() {
    // Air lets the next Walk step drop the hero from beside the horse to the ground.
    state_ = MotorState::Air;
    if (capsule_) capsule_->SetEnabled(true);
    if (animator_) animator_->SetBool("Ride", false);
    GameObject* horse = riding_.get();
    riding_ = nullptr;
    // Out of the saddle the button shows only in a horse's reach (the trigger says so again).
    ShowAction(static_cast<bool>(horse_));
    if (horse == nullptr) return;
    const Horse& h = *horse->GetComponent<Horse>();
    transform().SetPosition(horse->transform().position() -
                            horse->transform().right() * h.dismountSide);
    h.onDismount.Invoke();
}

CharacterMotor::ClimbFace CharacterMotor::LadderFace() const {
    const Bounds b = ladder_->GetComponent<Collider>()->bounds();
    // The rungs' plane: the climber stands behind it, looking along the ladder's facing.
    return {ladder_, ladder_->transform().position(), ladder_->transform().forward() * -1.0f,
            b.min().y, b.max().y};
}

// Casts one ray forward from half the body's height. `face` may be null when only the yes or no
// matters, and it is left untouched when the answer is no.
bool CharacterMotor::ClimbableWallAhead(ClimbFace* face) const {
    const float height = capsule_ ? capsule_->height : standingHeight;
    const Vector3 origin = transform().position() + Vector3::up() * (height * 0.5f);
    RaycastHit hit;
    if (!Physics::Raycast(origin, transform().forward(), hit, radius + climbReach, groundMask,
                          QueryTriggerInteraction::Ignore) ||
        hit.collider == nullptr || !hit.collider->gameObject().CompareTag(kClimbableTag)) {
        return false;
    }
    const Vector3 level{hit.normal.x, 0, hit.normal.z};
    // The level part of a unit normal shrinks as the face leans: 30 degrees off upright leaves
    // 0.87 and passes, 60 degrees leaves 0.5 and is refused.
    if (level.magnitude() < kUprightFace) return false;
    if (face != nullptr) {
        const Bounds b = hit.collider->bounds();
        *face = {&hit.collider->gameObject(), hit.point, level.normalized(), b.min().y, b.max().y};
    }
    return true;
}

void CharacterMotor::StartClimb(const ClimbFace& face) {
    climb_ = face;
    state_ = MotorState::Climb;
    velocity_ = {};
    if (crouched_) SetCrouch(false);
    const Vector3 at = face.point + face.normal * radius;  // touching the face
    // A hero already above the foot of the face keeps its height, so a wall can be caught in
    // mid-jump; one below it is lifted to the bottom.
    transform().SetPosition({at.x, std::max(transform().position().y, face.bottom), at.z});
    FaceDirection(face.normal * -1.0f);
    if (animator_) animator_->SetBool("Climb", true);
    onStartClimb.Invoke();
    RefreshAction();
}

void CharacterMotor::Climb(float dt) {
    if (!climb_.surface) return EndClimb(ClimbEnd::LetGo);
    // Both presses are taken before either is tested. Joined in one condition, a jump would leave
    // an action press waiting, and Walk would use it to grab the same face again.
    const bool jump = input_ && input_->Consume(HeroButton::Jump);
    const bool action = input_ && input_->Consume(HeroButton::Action);
    if (jump || action) return EndClimb(ClimbEnd::LetGo);
    const float along = input_ ? input_->intent().vertical : 0;
    Vector3 pos = transform().position();
    pos.y += along * climbSpeed * dt;
    if (pos.y >= climb_.top) {
        // The normal points out of the face, so going against it leads onto the ledge. For a face
        // at z = 10 with normal (0, 0, -1) the hero ends at z = 10.6.
        Vector3 ledge = climb_.point - climb_.normal * kClimbStepOff;
        ledge.y = climb_.top;
        transform().SetPosition(ledge);
        return EndClimb(ClimbEnd::Top);
    }
    Vector3 feet = pos;
    // Only a downward climb can end at the bottom; without that test a climb begun from the ground
    // would end on its first step.
    if (along < 0 && SnapToGround(feet, 0) && feet.y >= pos.y) {
        transform().SetPosition(feet);
        return EndClimb(ClimbEnd::Bottom);
    }
    transform().SetPosition(pos);
    if (animator_) animator_->SetFloat("Speed", std::abs(along) * climbSpeed);
}

void CharacterMotor::EndClimb(ClimbEnd end) {
    // Top also goes through Air: the hero is set at the height of the ledge and the next Walk step
    // settles it on the floor there.
    state_ = end == ClimbEnd::Bottom ? MotorState::Ground : MotorState::Air;
    // Over the top the ladder's trigger is left behind (its exit was ignored while climbing).
    if (end == ClimbEnd::Top && ladder_.get() == climb_.surface.get()) ladder_ = Ref<GameObject>();
    if (end == ClimbEnd::LetGo) {
        transform().SetPosition(transform().position() + climb_.normal * kLetGoPush);
    }
    // Cleared only now, because the ladder comparison and the push above still need the face.
    climb_ = {};
    wallAhead_ = ClimbableWallAhead(nullptr);
    if (animator_) animator_->SetBool("Climb", false);
    onEndClimb.Invoke();
    RefreshAction();
}

Vector3 CharacterMotor::BlockedMove(Vector3 position, Vector3 move, float reach) const {
    const float length = move.magnitude();
    // Also keeps the division below away from zero.
    if (length < 1e-6f) return {};
    const Vector3 dir = move * (1.0f / length);
    WallHit wall;
    const float free = WallDistance(position, dir, length + reach, &wall);
    if (free >= length + reach) return move;
    const Vector3 first = dir * std::max(0.0f, free - reach - kSkin);
    // Only the capsule's edge caught a corner: ease sideways round it.
    Vector3 away = wall.side * -1.0f;
    Vector3 slide = away * length;
    if (!wall.edgeOnly) {
        // Slide along the wall with what is left of the step.
        away = Vector3{wall.normal.x, 0, wall.normal.z}.normalized();
        // Takes out the part of the step that heads into the wall. Head on, nothing is left and
        // the hero stops; at 45 degrees a 0.1 step keeps about 0.07 along the wall.
        slide = move - away * Vector3::Dot(move, away);
    }
    const float slideLength = slide.magnitude();
    if (slideLength < 1e-5f) return first;
    const Vector3 slideDir = slide * (1.0f / slideLength);
    // The slide is tested from where the first part ends, so in an inner corner the second wall
    // stops it too.
    const float slideFree = WallDistance(position + first, slideDir, slideLength + reach, nullptr);
    return first + slideDir * std::clamp(slideFree - reach - kSkin, 0.0f, slideLength);
}

// Casts up to nine rays, at three heights and at the centre, left and right of the body, and
// returns the nearest blocking distance. With no obstacle it returns `length` itself, which
// callers take as a free path.
float CharacterMotor::WallDistance(Vector3 position, Vector3 direction, float length,
                                   WallHit* wall) const {
    const float height = capsule_ ? capsule_->height : standingHeight;
    const float walkable = std::cos(slopeLimit * Mathf::Deg2Rad);
    const Vector3 side = Vector3::Cross(Vector3::up(), direction) * (radius * 0.7f);
    float nearest = length;
    bool centreHit = false;
    // The lowest ray runs just above stepHeight, so a step that SnapToGround can climb does not
    // count as a wall.
    for (float y : {stepHeight + 0.05f, height * 0.5f, height - 0.1f}) {
        for (float s : {0.0f, -1.0f, 1.0f}) {
            RaycastHit hit;
            const Vector3 origin = position + Vector3::up() * y + side * s;
            if (!Physics::Raycast(origin, direction, hit, length, groundMask,
                                  QueryTriggerInteraction::Ignore)) {
                continue;
            }
            // Ground gentle enough to walk on is no obstacle. With a slopeLimit of 45 the bound is
            // about 0.71, so a normal.y of 0.8 is passed over.
            if (hit.normal.y >= walkable) continue;
            // Noted before the distance test, so a centre ray counts even when a side ray hit
            // something nearer. Then the obstacle is a wall to slide along, not a corner to ease
            // round.
            if (s == 0) centreHit = true;
            if (hit.distance >= nearest) continue;
            nearest = hit.distance;
            if (wall != nullptr) {
                wall->normal = hit.normal;
                // The centre ray stores a zero vector here, which is why edgeOnly also checks the
                // length of `side`.
                wall->side = side.normalized() * s;
            }
        }
    }
    if (wall != nullptr) wall->edgeOnly = !centreHit && wall->side.magnitude() > 0.5f;
    return nearest;
}

// The ray starts stepHeight above the feet, so the same call lifts the hero onto low steps and
// lowers it by up to `fall`. False means either no ground or ground too steep; in the second case
// `position` and the vertical speed have changed as well.
bool CharacterMotor::SnapToGround(Vector3& position, float fall) {
    RaycastHit hit;
    const Vector3 origin = position + Vector3::up() * stepHeight;
    if (!Physics::Raycast(origin, Vector3{0, -1, 0}, hit, stepHeight + std::max(fall, 0.0f) + kSkin,
                          groundMask, QueryTriggerInteraction::Ignore)) {
        return false;
    }
    position.y = hit.point.y;
    if (hit.normal.y >= std::cos(slopeLimit * Mathf::Deg2Rad)) return true;
    // Too steep to stand on: slide off it downhill.
    velocity_.y = 0;
    // The steeper the slope, the longer the level part of its normal and the faster the slide. As
    // the result is false, Walk treats the hero as airborne meanwhile.
    position =
        position + Vector3{hit.normal.x, 0, hit.normal.z} * (runSpeed * Time::fixedDeltaTime);
    return false;
}

void CharacterMotor::Turn(Vector3 moved, float dt) {
    // A face target wins over the aim, and the aim over the direction of travel.
    Vector3 look = aimDirection_.magnitude() > 1e-4f ? aimDirection_ : moved;
    if (faceTarget_) look = faceTarget_->transform().position() - transform().position();
    look.y = 0;
    if (look.magnitude() < 1e-4f) return;
    const float current = transform().rotation().eulerAngles().y;
    const float delta = DeltaAngle(current, look.yaw());
    // With a turnSpeed of 720 and a 0.02 s step, one call turns at most 14.4 degrees, so a 20
    // degree turn takes two.
    const float step = std::clamp(delta, -turnSpeed * dt, turnSpeed * dt);
    transform().SetRotation(Quaternion::Euler(0, current + step, 0));
}

void CharacterMotor::FaceDirection(Vector3 direction) {
    direction.y = 0;
    if (direction.magnitude() < 1e-4f) return;
    transform().SetRotation(Quaternion::Euler(0, direction.yaw(), 0));
}

void CharacterMotor::UpdateAnimator(float planarSpeed) {
    if (!animator_) return;
    animator_->SetFloat("Speed", planarSpeed);
    animator_->SetBool("Crouch", crouched_);
}

void CharacterMotor::SetCrouch(bool crouched) {
    if (crouched == crouched_) return;
    // Under a low roof the request to stand is ignored, so a caller cannot count on the hero being
    // upright afterwards.
    if (!crouched && !RoomToStand()) return;
    crouched_ = crouched;
    if (posture_) posture_->crouching = crouched;
    ApplyHeight();
    if (animator_) animator_->SetBool("Crouch", crouched_);
}

bool CharacterMotor::RoomToStand() const {
    RaycastHit hit;
    // Starts slightly below the crouched head, to catch a roof that touches it, and ends at
    // standing height: with heights 1.2 and 1.8 it runs from 1.1 to 1.8.
    return !Physics::Raycast(transform().position() + Vector3::up() * (crouchHeight - 0.1f),
                             Vector3::up(), hit, standingHeight - crouchHeight + 0.1f, groundMask,
                             QueryTriggerInteraction::Ignore);
}

void CharacterMotor::ApplyHeight() {
    if (!capsule_) return;
    capsule_->height = crouched_ ? crouchHeight : standingHeight;
    capsule_->radius = radius;
    // The centre sits at half the height, so the capsule's bottom stays at the feet when the
    // height changes.
    capsule_->center = {0, capsule_->height * 0.5f, 0};
}

void CharacterMotor::HealToFull() {
    if (auto* health = GetComponent<HealthController>()) health->ResetHealth();
}

// Each kind has one slot, and the latest volume entered takes it. An object that fits several
// kinds counts only as the first that matches.
void CharacterMotor::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.layer == LayerMask::NameToLayer("Water")) {
        water_ = &o;
    } else if (o.CompareTag("Ladder")) {
        ladder_ = &o;
    } else if (o.GetComponent<ActionTrigger>() != nullptr) {
        actionTrigger_ = &o;
    } else if (o.GetComponent<Horse>() != nullptr) {
        horse_ = &o;
    }
    RefreshAction();
}

void CharacterMotor::OnTriggerExit(Collider& other) {
    GameObject& o = other.gameObject();
    // Only the remembered object clears its slot, so leaving an older, overlapping volume does not
    // forget the newer one.
    if (water_.get() == &o) {
        water_ = Ref<GameObject>();
        // A swim ends here at once, without waiting for the next step.
        if (state_ == MotorState::Swim) EndSwim();
    } else if (ladder_.get() == &o) {
        // A climber's capsule may round off the rungs near the top; the climb itself decides
        // when it ends.
        if (state_ == MotorState::Climb) return;
        ladder_ = Ref<GameObject>();
    } else if (actionTrigger_.get() == &o) {
        actionTrigger_ = Ref<GameObject>();
    } else if (horse_.get() == &o) {
        horse_ = Ref<GameObject>();
    }
    RefreshAction();
}

}  // namespace kage
