/*
 * Runs a swing as a countdown in swingLeft_: Attack starts it, the animation's hit event calls
 * StrikeNow partway through, and Update or a heavy blow ends it. The flag struck_ splits the swing
 * in two, since before the strike it can be broken off and afterwards it can no longer hit. A
 * fighter without CharacterInput swings and blocks through direct calls to Attack and SetBlocking,
 * while its countdown still runs in Update.
 */
#include "packages/character/MeleeCombat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidClips.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"
#include "packages/character/ItemManager.h"

namespace kage {
namespace {

// A fighter's body is about this wide: the blow lands if the body's edge is within reach.
constexpr float kBodyRadius = 0.35f;

}  // namespace

void MeleeCombat::Awake() {
    if (targetMask == 0) targetMask = LayerMask::GetMask({"Enemy"});
    if (obstacleMask == 0) obstacleMask = LayerMask::GetMask({"Default", "Ground"});
    animator_ = GetComponent<Animator>();
    input_ = GetComponent<CharacterInput>();
    motor_ = GetComponent<CharacterMotor>();
    items_ = GetComponent<ItemManager>();
    health_ = GetComponent<HealthController>();
    if (animator_) {
        eventToken_ = animator_->onAnimationEvent.Add([this](const AnimationEvent& e) {
            if (e.name == HumanoidClips::kHitEvent) StrikeNow();
        });
    }
}

// After every Awake, so that the motor's hit reaction is already set when OnDamaged sees a blow.
void MeleeCombat::Start() {
    if (health_) damageToken_ = health_->onReceiveDamage.Add([this](const Damage& d) { OnDamaged(d); });
}

void MeleeCombat::OnDestroy() {
    if (animator_) animator_->onAnimationEvent.Remove(eventToken_);
    if (health_) health_->onReceiveDamage.Remove(damageToken_);
}

void MeleeCombat::OnDamaged(const Damage& damage) {
    // Outside a swing, or once its strike is done, the ordinary hit reaction is left to play.
    if (swingLeft_ <= 0 || struck_) return;
    if (damage.heavy) {
        EndSwing();
    } else if (animator_) {
        // Takes back the flinch trigger the motor's reaction has just set, which works because
        // this listener was added after it.
        animator_->ResetTrigger("Hit");
    }
}

void MeleeCombat::EndSwing() {
    swingLeft_ = 0;
    // Attack changes the playback rate of the whole animator, so without this later movement would
    // keep the weapon's speed.
    if (animator_) animator_->speed = 1;
}

void MeleeCombat::Update() {
    if (swingLeft_ > 0) {
        swingLeft_ -= Time::deltaTime;
        if (swingLeft_ <= 0) EndSwing();
    }
    // Placed after the countdown, so a swing started by a direct call still runs out on a fighter
    // without input.
    if (!input_) return;
    SetBlocking(input_->intent().blockHeld);
    if (input_->Consume(HeroButton::LightAttack)) Attack(false);
    if (input_->Consume(HeroButton::HeavyAttack)) Attack(true);
}

int MeleeCombat::weaponKind() const {
    const int kind = items_ ? items_->weaponKind() : 0;
    // The bow counts as bare hands here, so spec() and the animator get the unarmed kind.
    return kind == HumanoidClips::kBowKind ? 0 : kind;
}

bool MeleeCombat::Attack(bool heavy) {
    if (swingLeft_ > 0 || (health_ && health_->isDead())) return false;
    if (items_ && items_->hasBow()) return false;  // the bow shoots, it does not swing
    // No swing from the saddle, the water or a ladder: it would wait in the animator and
    // strike once the hero was back on its feet.
    if (motor_ && !motor_->onFoot()) return false;
    const int kind = weaponKind();
    const auto clip = HumanoidClips::Get(HumanoidClips::AttackName(kind, heavy ? 2 : 1));
    const float speed = spec().speed;
    // Playback speed shortens or stretches the swing along with its clip. With the 0.8 s used when
    // there is no clip, the sword at 1.2 takes about 0.67 s and the hammer at 0.8 takes 1 s. Too
    // short a time would end the swing before the hit event and lose the strike.
    swingLeft_ = (clip ? clip->length() : 0.8f) / speed;
    heavy_ = heavy;
    struck_ = false;
    if (animator_) {
        animator_->speed = speed;
        animator_->SetInteger("WeaponKind", kind);
        animator_->SetTrigger(heavy ? "Attack2" : "Attack");
    }
    onAttack.Invoke(heavy);
    return true;
}

int MeleeCombat::SwingDamage(bool heavy) const {
    return heavy ? spec().heavyDamage : spec().lightDamage;
}

bool MeleeCombat::InReachAndArc(const HealthController& target) const {
    const Vector3 to = target.transform().position() - transform().position();
    const float distance = to.flatMagnitude();
    // Reach is measured to the body's edge: the sword's 2.0 m touches a fighter whose centre is up
    // to 2.35 m away.
    if (distance - kBodyRadius > spec().reach) return false;
    // On the same spot there is no direction to compare, and the division below would fail, so the
    // target counts as hit.
    if (distance < 1e-3f) return true;
    const Vector3 flat = Vector3{to.x, 0, to.z} * (1.0f / distance);
    const float cosine = Vector3::Dot(flat, transform().forward());
    // A larger cosine means a smaller angle. The sword's arc of 120 degrees allows 60 to either
    // side, so the cosine must be at least 0.5.
    return cosine >= std::cos(spec().arc * 0.5f * Mathf::Deg2Rad);
}

bool MeleeCombat::Walled(Vector3 point) const {
    RaycastHit hit;
    return Physics::Linecast(transform().position() + Vector3::up() * lightStrikeHeight, point, hit,
                             obstacleMask, QueryTriggerInteraction::Ignore);
}

void MeleeCombat::StrikeNow() {
    if (struck_ || swingLeft_ <= 0) return;
    // Set before the sweep, so a miss also uses up the swing and a second hit event in the same
    // swing does nothing.
    struck_ = true;
    const MeleeWeaponSpec& weapon = spec();
    const Vector3 origin = transform().position();
    // The blow is centred at four fifths of the reach: for the sword 1.6 m ahead, at 1.2 m height
    // for a light swing and 1.6 m for a heavy one.
    const Vector3 strike = origin + transform().forward() * (weapon.reach * 0.8f) +
                           Vector3::up() * (heavy_ ? heavyStrikeHeight : lightStrikeHeight);
    // Nearest HitBox to the strike point, per fighter struck.
    std::vector<std::pair<HealthController*, HitBox*>> struck;
    std::vector<float> nearest;
    // A rough first catch, wider than the reach; InReachAndArc then narrows it. Triggers are
    // included so that HitBoxes on trigger colliders are found.
    for (Collider* c : Physics::OverlapSphere(origin + Vector3::up(), weapon.reach + 1.0f,
                                              targetMask, QueryTriggerInteraction::Collide)) {
        HitBox* box = c->GetComponent<HitBox>();
        HealthController* owner = box ? box->Owner() : nullptr;
        if (owner == nullptr || owner == health_.get() || owner->isDead()) continue;
        // The wall test is made per box, so a fighter half behind cover can still be struck on a
        // box that is in the open.
        if (!InReachAndArc(*owner) || Walled(c->bounds().center)) continue;
        const float d = Vector3::Distance(c->bounds().center, strike);
        // The two lists share their index: nearest[i] is the distance of the box kept in
        // struck[i].
        size_t i = 0;
        while (i < struck.size() && struck[i].first != owner) ++i;
        if (i == struck.size()) {
            struck.emplace_back(owner, box);
            nearest.push_back(d);
        } else if (d < nearest[i]) {
            struck[i].second = box;
            nearest[i] = d;
        }
    }
    // Damage waits until the sweep is over, because a later collider may still replace the box
    // chosen for a fighter.
    for (auto& [owner, box] : struck) {
        MeleeHit hit;
        hit.target = &owner->gameObject();
        hit.damage.value = SwingDamage(heavy_);
        hit.damage.kind = DamageKind::Melee;
        hit.damage.zone = box->zone;
        hit.damage.sender = &gameObject();
        hit.damage.hitPoint = box->GetComponent<Collider>()->bounds().center;
        hit.damage.heavy = heavy_;
        hit.taken = owner->TakeDamage(hit.damage);
        onHit.Invoke(hit);
    }
}

bool MeleeCombat::CanBlock() const {
    if (!items_) return false;
    return items_->hasShield() || weaponKind() == AnimatorWeaponKind(ItemKind::Sword);
}

void MeleeCombat::SetBlocking(bool value) {
    // A swing suspends the block, and a caller holding it must ask again afterwards, as Update
    // does while the button is down.
    if (health_) health_->blocking = value && CanBlock() && swingLeft_ <= 0;
}

}  // namespace kage
