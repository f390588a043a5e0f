/*
 * Drives a fighter as a state machine: it stands, patrols or follows until it sees, hears or is
 * hurt by something, then chases, attacks and recovers. Update runs the current state's handler,
 * and state changes go through Enter, which restarts the clock that Elapsed reads. Damage, death
 * and animation moments arrive through listeners that Start adds and OnDestroy removes. An attack
 * uses both paths: UpdateAttack times the wind-up and starts the swing, then the animation event
 * delivers the blow or arrow and sets the times that the update handlers wait for.
 */
#include "packages/character/AIController.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidClips.h"
#include "engine/scene/SceneManager.h"
#include "packages/character/EnemyArrow.h"
#include "packages/character/HealthController.h"
#include "packages/character/Posture.h"
#include "packages/character/Sight.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage {
namespace {

// Calm fighters look round ten times a second, not every frame: a tenth of a second is
// quicker than a player notices, and sixty fighters looking every frame cost a frame's budget.
constexpr double kLookSeconds = 0.1;
// Fighters that start together look in different frames of that tenth.
constexpr int kLookSlots = 6;
// A new path four times a second keeps a chase on a moving target without planning every frame.
constexpr double kRepathSeconds = 0.25;
// A swing starts a little inside the reach, so a target that does not move is still within
// it when the blow lands.
constexpr float kCommitShare = 0.85f;
// The swing's own recovery, after its moment, before the fighter moves again.
constexpr double kRecoverSeconds = 0.35;
// A swing whose moment never comes (its clip was cut short) is given up after this.
constexpr double kSwingTimeout = 2.5;
// How long an alerted enemy searches round a noise before it goes back to its post.
constexpr double kSearchSeconds = 6;
// Closer than this to a noise counts as there.
constexpr float kNoiseReach = 1.0f;
// A guard this near its post stands there again, facing the way it was set.
constexpr float kPostReach = 0.5f;
constexpr float kAtRest = 0.01f;  // m/s
// A companion lets a foe go once it is this many engage radii from the hero.
constexpr float kEngageLeash = 1.5f;
// An archer backs off this far when a target comes within its keep distance.
constexpr float kBackOff = 3;
// Where the arrow leaves the bow and where it is aimed, above the feet.
constexpr float kBowHeight = 1.45f;
constexpr float kAimHeight = 1.2f;
constexpr float kBowForward = 0.6f;

// A fighter without a HealthController counts as not alive, so it is neither picked as a target
// nor kept as one.
bool Alive(const GameObject& fighter) {
    if (!fighter.activeInHierarchy()) return false;
    const auto* health = fighter.GetComponent<HealthController>();
    return health != nullptr && !health->isDead();
}

float Flat(const GameObject& a, const GameObject& b) {
    return Vector3::FlatDistance(a.transform().position(), b.transform().position());
}

}  // namespace

// --- commands ---

void AIController::SetSleeping(bool value) {
    // Stored even when the state does not change, because Start reads it to choose the first state
    // and Hear tests it.
    sleeping_ = value;
    if (state_ == AIState::Dead) return;
    if (value) {
        Halt();
        Enter(AIState::Sleeping);
    } else if (state_ == AIState::Sleeping) {
        Rest();
    }
}

void AIController::SetDetection(float fieldOfView, float maxDetectDistance,
                                float minDetectDistance, float distanceToLostTarget) {
    detection.fieldOfView = fieldOfView;
    detection.maxDetectDistance = maxDetectDistance;
    detection.minDetectDistance = minDetectDistance;
    detection.distanceToLostTarget = distanceToLostTarget;
}

void AIController::MakeNoise(Vector3 at, float radius) {
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Enemy")) {
        auto* ai = o->GetComponent<AIController>();
        if (!ai || !ai->enabled() || ai->team != AITeam::Enemy) continue;
        if (Vector3::FlatDistance(o->transform().position(), at) > radius) continue;
        ai->Hear(at);
    }
}

// --- engine events ---

void AIController::Start() {
    if (HealthController* health = Health()) {
        healthToken_ = health->onReceiveDamage.Add([this](const Damage& d) { OnDamaged(d); });
        deathToken_ = health->onDead.Add([this](GameObject&) { OnDied(); });
    }
    if (Animator* anim = Anim()) {
        animToken_ = anim->onAnimationEvent.Add([this](const AnimationEvent& e) { OnAnimationEvent(e); });
        anim->SetInteger("WeaponKind", attack.weaponKind);
        anim->SetBool("IsBowEquiped", attack.ranged);
    }
    // The slot delays the first look: slot 8 gives 8 % 6 = 2, so 0.1 * 2 / 6, about 0.033 seconds.
    nextLook_ = Time::time + kLookSeconds * (LookSlot() % kLookSlots) / kLookSlots;
    // The post is wherever the fighter stands when Start runs, and KeepPost brings it back there.
    post_ = transform().position();
    postRotation_ = transform().rotation();
    if (sleeping_) {
        Enter(AIState::Sleeping);
    } else {
        Rest();
    }
}

void AIController::OnDestroy() {
    if (HealthController* health = Health()) {
        health->onReceiveDamage.Remove(healthToken_);
        health->onDead.Remove(deathToken_);
    }
    if (Animator* anim = Anim()) anim->onAnimationEvent.Remove(animToken_);
}

void AIController::Update() {
    if (state_ == AIState::Dead || state_ == AIState::Sleeping) return;
    if (Animator* anim = Anim()) {
        const NavMeshAgent* agent = Agent();
        anim->SetFloat("Speed", agent ? agent->velocity().magnitude() : 0.0f);
    }
    switch (state_) {
        case AIState::Idle:
        case AIState::Patrol:
        case AIState::Follow: return UpdateCalm();
        case AIState::Alerted: return UpdateAlerted();
        case AIState::Chase: return UpdateChase();
        case AIState::Attack: return UpdateAttack();
        case AIState::Hit: return UpdateReeling();
        case AIState::Sleeping:
        case AIState::Dead: return;
    }
}

// --- states ---

void AIController::Enter(AIState next) {
    // Tested before state_ is overwritten, since it needs the state being left. Stopping the mover
    // keeps it from steering alongside the next state's own movement.
    if (state_ == AIState::Patrol && next != AIState::Patrol) {
        if (WaypointMover* mover = Mover()) mover->Stop();
    }
    state_ = next;
    stateStart_ = Time::time;
    // Clearing both flags gives each attack a fresh start, and an event from an interrupted swing
    // is ignored until another swing begins.
    swinging_ = false;
    landed_ = false;
}

void AIController::Rest() {
    Halt();
    // Target and noise are forgotten first, so the calm state chosen below starts with nothing to
    // pursue.
    target_.reset();
    hasNoise_ = false;
    atPost_ = false;
    if (team == AITeam::Companion) return Enter(AIState::Follow);
    WaypointMover* mover = Mover();
    if (mover && mover->pathContainer) {
        Enter(AIState::Patrol);
        mover->ChangeSpeed(walkSpeed);
        if (resumePatrol)
            mover->ResumeMove();
        else
            mover->StartMove();
        return;
    }
    Enter(AIState::Idle);
}

void AIController::Engage(GameObject& foe) {
    target_ = foe;
    hasNoise_ = false;
    // A companion goes straight to the chase, while an enemy first stops and faces its target for
    // alertSeconds.
    if (team == AITeam::Companion) return Enter(AIState::Chase);
    Halt();
    Enter(AIState::Alerted);
}

void AIController::Hear(Vector3 at) {
    // A fighter already searching for a noise can be drawn to a newer one, which restarts its
    // timer; one that has a target is not distracted.
    const bool calm = state_ == AIState::Idle || state_ == AIState::Patrol ||
                      (state_ == AIState::Alerted && !target_);
    if (sleeping_ || !calm) return;
    noise_ = at;
    hasNoise_ = true;
    Halt();
    Enter(AIState::Alerted);
}

void AIController::UpdateCalm() {
    if (GameObject* foe = Look()) return Engage(*foe);
    if (state_ == AIState::Idle) return KeepPost();
    if (state_ != AIState::Follow) return;
    GameObject* leader = Leader();
    if (!leader || Flat(gameObject(), *leader) <= followDistance) return Halt();
    // With a followDistance of 3, the companion stands up to 3 metres away, walks up to 6 and runs
    // beyond that.
    const bool farBehind = Flat(gameObject(), *leader) > 2 * followDistance;
    GoTo(leader->transform().position(), farBehind ? runSpeed : walkSpeed);
}

// A guard that gave up a chase or a search walks back to where it was set and faces as it did.
void AIController::KeepPost() {
    // Once settled, the guard is left alone until Rest clears the flag after a chase or search.
    if (atPost_) return;
    if (Vector3::FlatDistance(transform().position(), post_) > kPostReach) return GoTo(post_, walkSpeed);
    Halt();
    // The agent turns with what is left of its speed; face the post's way once it stands.
    if (const NavMeshAgent* agent = Agent(); agent && agent->velocity().magnitude() > kAtRest) return;
    transform().SetRotation(postRotation_);
    atPost_ = true;
}

void AIController::UpdateAlerted() {
    if (GameObject* foe = target_.get()) {
        if (!Alive(*foe) || Lost(*foe)) return Rest();
        Face(foe->transform().position());
        if (Elapsed() >= alertSeconds) Enter(AIState::Chase);
        return;
    }
    // Without a target this is a search: face the noise for alertSeconds, walk to it, and give up
    // on arrival or after six more seconds. With an alertSeconds of 1, the search ends at 7
    // seconds at the latest.
    if (GameObject* foe = Look()) return Engage(*foe);
    if (Elapsed() < alertSeconds) return Face(noise_);
    GoTo(noise_, walkSpeed);
    const bool there = Vector3::FlatDistance(transform().position(), noise_) <= kNoiseReach;
    if (there || Elapsed() > alertSeconds + kSearchSeconds) Rest();
}

void AIController::UpdateChase() {
    GameObject* foe = target_.get();
    if (!foe || !Alive(*foe) || Lost(*foe)) return Rest();
    const Vector3 at = foe->transform().position();
    const float distance = Flat(gameObject(), *foe);
    if (!attack.ranged) {
        // With the default reach of 1.8 metres, the fighter closes in to 1.53 before it stops.
        if (distance > attack.reach * kCommitShare) return GoTo(at, runSpeed);
        Halt();
        Face(at);
        if (Time::time >= readyAt_) BeginAttack();
        return;
    }
    // Tested before the range, so backing off takes priority over shooting. With the defaults an
    // archer retreats inside 8 metres, stands and shoots from 8 to 18, and approaches beyond 18.
    if (distance < attack.keepDistance) {
        const Vector3 away = (transform().position() - at).normalized();
        return GoTo(transform().position() + away * kBackOff, runSpeed);
    }
    if (distance > attack.range) return GoTo(at, runSpeed);
    Halt();
    Face(at);
    // The cooldown is tested first, so no sight line is checked while the archer cannot shoot
    // anyway.
    if (Time::time >= readyAt_ && Sight::ClearLine(gameObject(), *foe, detection.obstacleMask))
        BeginAttack();
}

void AIController::UpdateAttack() {
    GameObject* foe = target_.get();
    if (!foe || !Alive(*foe)) return Rest();
    if (landed_) {
        if (Time::time >= recoverUntil_) Enter(AIState::Chase);
        return;
    }
    if (swinging_) {
        // Elapsed counts from the start of the wind-up, so that time is added: 0.45 + 2.5 gives up
        // after 2.95 seconds.
        if (Elapsed() > attack.windupSeconds + kSwingTimeout) Enter(AIState::Chase);
        return;
    }
    // The wind-up follows the target; once the swing starts its direction is set.
    Face(foe->transform().position());
    if (Elapsed() >= attack.windupSeconds) StartSwing();
}

void AIController::UpdateReeling() {
    if (Elapsed() < hitReactionSeconds) return;
    // The target may be the one who struck the blow, as OnDamaged stores it before the stagger
    // starts.
    if (target_) return Enter(AIState::Chase);
    Rest();
}

// --- attack ---

void AIController::BeginAttack() {
    Enter(AIState::Attack);
    if (attack.ranged) {
        if (Animator* anim = Anim()) anim->SetBool("BowDraw", true);
    }
}

void AIController::StartSwing() {
    // Set even without an animator; no event can arrive then, and the timeout in UpdateAttack ends
    // the attack.
    swinging_ = true;
    Animator* anim = Anim();
    if (!anim) return;
    if (attack.ranged) {
        anim->SetBool("BowDraw", false);
    } else {
        anim->SetTrigger("Attack");
    }
}

void AIController::OnAnimationEvent(const AnimationEvent& e) {
    // Accepts one moment per swing, so a repeated event in the same clip cannot strike twice.
    if (state_ != AIState::Attack || !swinging_ || landed_) return;
    const char* moment = attack.ranged ? HumanoidClips::kReleaseEvent : HumanoidClips::kHitEvent;
    if (e.name != moment) return;
    if (attack.ranged) {
        Shoot();
    } else {
        Land();
    }
    landed_ = true;
    // Cooldown and recovery both run from the moment of the blow. With the defaults the fighter
    // moves again after 0.35 seconds but may not start another attack until 1.0.
    readyAt_ = Time::time + attack.cooldownSeconds;
    recoverUntil_ = Time::time + kRecoverSeconds;
}

void AIController::Land() {
    GameObject* foe = target_.get();
    // A target that stepped out of reach or out of the arc during the wind-up is missed.
    if (!foe || !Alive(*foe) || !InReach(*foe) || !InArc(*foe)) return;
    Damage blow;
    blow.value = attack.damage;
    blow.kind = DamageKind::Melee;
    blow.sender = gameObject();
    blow.hitPoint = foe->transform().position() + Vector3{0, kAimHeight, 0};
    // The component needs no null test, because Alive has just found it.
    foe->GetComponent<HealthController>()->TakeDamage(blow);
    if (attack.grabSeconds <= 0) return;
    Posture* posture = foe->GetComponent<Posture>();
    // The hold is stored on the target's Posture, so one is added if it is missing. Another grab
    // restarts the hold from now instead of adding to it.
    if (!posture) posture = &foe->AddComponent<Posture>();
    posture->heldUntil = Time::time + attack.grabSeconds;
}

void AIController::Shoot() {
    GameObject* foe = target_.get();
    if (!foe) return;
    const Vector3 from = transform().position() + Vector3{0, kBowHeight, 0} +
                         transform().forward() * kBowForward;
    const Vector3 to = foe->transform().position() + Vector3{0, kAimHeight, 0};
    // The opposing side's layers are joined with the obstacle mask below, so the arrow's mask
    // covers both its targets and what blocks its way.
    const int foes = team == AITeam::Enemy ? LayerMask::GetMask({"Player", "Companion"})
                                           : LayerMask::GetMask({"Enemy"});
    EnemyArrow::Loose(from, EnemyArrow::Aim(from, to, attack.arrowSpeed), attack.damage,
                      foes | detection.obstacleMask, gameObject());
}

void AIController::OnDamaged(const Damage& damage) {
    if (state_ == AIState::Dead) return;
    sleeping_ = false;
    GameObject* sender = damage.sender.get();
    // The attacker becomes the target even in the middle of a chase. A blow with no sender, from
    // the fighter itself or from a dead sender leaves the target as it was.
    if (sender && sender != &gameObject() && Alive(*sender)) target_ = sender;
    if (damage.heavy || lightBlowsStagger) {
        Halt();
        if (Animator* anim = Anim()) anim->SetTrigger("Hit");
        return Enter(AIState::Hit);
    }
    // A light blow does not interrupt a chase or an attack; those carry on against whichever
    // target is now set.
    const bool calm = state_ != AIState::Chase && state_ != AIState::Attack;
    if (calm && target_) Engage(*target_);
}

void AIController::OnDied() {
    // Must come before the agent is disabled, because Halt leaves a disabled agent's path alone.
    Halt();
    Enter(AIState::Dead);
    // Enter stops the mover just when leaving Patrol; this covers death in the other states.
    if (WaypointMover* mover = Mover()) mover->Stop();
    if (NavMeshAgent* agent = Agent()) agent->SetEnabled(false);
    if (Animator* anim = Anim()) {
        anim->SetBool("BowDraw", false);
        anim->SetTrigger("Death");
    }
}

// --- senses ---

GameObject* AIController::Look() {
    // A null result can mean that no look was due this frame, not that nobody is in sight.
    if (Time::time < nextLook_) return nullptr;
    nextLook_ = Time::time + kLookSeconds;
    return team == AITeam::Enemy ? Spot() : SpotForLeader();
}

int AIController::LookSlot() const {
    int slot = 0;
    // The slot is the number of controllers listed before this one.
    for (AIController* other : FindObjectsOfType<AIController>()) {
        if (other == this) break;
        ++slot;
    }
    return slot;
}

GameObject* AIController::Spot() const {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& tagged : GameObject::FindGameObjectsWithTags({"Player", "Companion"})) {
        for (GameObject* o : tagged) {
            if (!Alive(*o) || !Sight::Sees(gameObject(), *o, detection)) continue;
            const float d = Flat(gameObject(), *o);
            if (d < bestDistance) best = o, bestDistance = d;
        }
    }
    return best;
}

GameObject* AIController::SpotForLeader() const {
    GameObject* leader = Leader();
    if (!leader) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Enemy")) {
        // The radius is measured from the leader, but the foe chosen is the one nearest to the
        // companion itself.
        if (!Alive(*o) || Flat(*leader, *o) > engageRadius) continue;
        if (!Sight::ClearLine(gameObject(), *o, detection.obstacleMask)) continue;
        const float d = Flat(gameObject(), *o);
        if (d < bestDistance) best = o, bestDistance = d;
    }
    return best;
}

bool AIController::Lost(const GameObject& foe) const {
    if (team == AITeam::Enemy) return Flat(gameObject(), foe) > detection.distanceToLostTarget;
    GameObject* leader = Leader();
    // With an engageRadius of 10, a foe is taken on within 10 metres of the leader and dropped
    // beyond 15; the gap keeps a foe at the edge from being picked up and dropped in turn. Without
    // a leader every foe counts as lost.
    return !leader || Flat(*leader, foe) > engageRadius * kEngageLeash;
}

bool AIController::InReach(const GameObject& foe) const {
    return Flat(gameObject(), foe) <= attack.reach;
}

bool AIController::InArc(const GameObject& foe) const {
    // The arc is the full width, so 90 degrees allows 45 to either side.
    return Sight::AngleTo(gameObject(), foe.transform().position()) <= attack.arc / 2;
}

GameObject* AIController::Leader() const { return GameObject::FindWithTag("Player"); }

float AIController::Elapsed() const { return static_cast<float>(Time::time - stateStart_); }

// --- body ---

void AIController::GoTo(Vector3 point, float speed) {
    NavMeshAgent* agent = Agent();
    if (!agent || !agent->enabled()) return;
    agent->speed = speed;
    // The speed above applies at once, but a fighter with a path keeps its old destination until
    // the repath time; one without a path plans immediately.
    if (agent->hasPath() && Time::time < nextRepath_) return;
    agent->SetDestination(point);
    nextRepath_ = Time::time + kRepathSeconds;
}

void AIController::Halt() {
    if (NavMeshAgent* agent = Agent(); agent && agent->enabled()) agent->ResetPath();
    // Zero lets the next GoTo plan without waiting.
    nextRepath_ = 0;
}

void AIController::Face(Vector3 point) {
    Vector3 to = point - transform().position();
    // Height is dropped so the body turns without tilting towards a higher or lower point.
    to.y = 0;
    // A point almost directly above or below gives no usable direction, so the facing stays.
    if (to.magnitude() < 0.01f) return;
    transform().SetRotation(Quaternion::LookRotation(to.normalized()));
}

NavMeshAgent* AIController::Agent() const { return gameObject().GetComponent<NavMeshAgent>(); }
Animator* AIController::Anim() const { return gameObject().GetComponent<Animator>(); }
HealthController* AIController::Health() const {
    return gameObject().GetComponent<HealthController>();
}
WaypointMover* AIController::Mover() const { return gameObject().GetComponent<WaypointMover>(); }

}  // namespace kage
