/*
 * Holds one target at a time and keeps the motor facing it. Lock, Release and Switch go through
 * SetTarget, the one place that changes the target, so the facing and both events stay in step
 * with it. Candidates does the searching and ranking for Lock and Switch, while Update handles the
 * button and drops a target that no longer qualifies.
 */
#include "packages/character/LockOn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/HealthController.h"

namespace kage {
namespace {

// Eye height for the line of sight, on both ends.
constexpr float kEyeHeight = 1.5f;
// Each degree off straight ahead counts as this many metres of distance when ranking.
constexpr float kMetresPerDegree = 0.05f;

}  // namespace

void LockOn::Awake() {
    if (targetMask == 0) targetMask = LayerMask::GetMask({"Enemy"});
    if (obstacleMask == 0) obstacleMask = LayerMask::GetMask({"Default", "Ground"});
    input_ = GetComponent<CharacterInput>();
    motor_ = GetComponent<CharacterMotor>();
}

void LockOn::Update() {
    if (input_ && input_->Consume(HeroButton::LockOn)) Toggle();
    if (!target_) {
        // Repeated on each frame without a target, so the facing does not outlast the lock,
        // however it ended.
        if (motor_) motor_->SetFaceTarget(nullptr);
        return;
    }
    const auto* health = target_->GetComponent<HealthController>();
    const float distance =
        Vector3::Distance(target_->transform().position(), transform().position());
    // Keeping a lock asks less than taking one: view angle and line of sight are not tested again.
    // With the defaults a target is taken within 20 m and kept up to 25 m, so one hovering at the
    // edge does not flicker.
    if ((health != nullptr && health->isDead()) || distance > keepRange ||
        !target_->activeInHierarchy()) {
        Release();
    }
}

// Works on the ground plane and gives -180 to 180 degrees. Facing +z, a target at offset (1, 0, 1)
// makes atan2(-1, 1), which is -45, and the final negation turns it into 45 to the right.
float LockOn::SignedAngleTo(const GameObject& other) const {
    Vector3 to = other.transform().position() - transform().position();
    to.y = 0;
    const Vector3 f = transform().forward();
    const float angle = std::atan2(f.x * to.z - f.z * to.x, f.x * to.x + f.z * to.z);
    return -angle * Mathf::Rad2Deg;  // positive to the right
}

std::vector<GameObject*> LockOn::Candidates() const {
    struct Ranked {
        GameObject* fighter;
        float score;
    };
    std::vector<Ranked> ranked;
    const Vector3 eye = transform().position() + Vector3::up() * kEyeHeight;
    for (Collider* c : Physics::OverlapSphere(transform().position(), range, targetMask)) {
        HealthController* health = c->gameObject().GetComponentInParent<HealthController>();
        if (health == nullptr || health->isDead() || &health->gameObject() == &gameObject()) {
            continue;
        }
        GameObject* fighter = &health->gameObject();
        // A fighter may have several colliders in the sphere; it is ranked once, by the first one
        // found.
        if (std::any_of(ranked.begin(), ranked.end(),
                        [fighter](const Ranked& r) { return r.fighter == fighter; })) {
            continue;
        }
        const float angle = std::abs(SignedAngleTo(*fighter));
        if (angle > viewAngle * 0.5f) continue;
        const Vector3 to = fighter->transform().position();
        RaycastHit hit;
        if (Physics::Linecast(eye, to + Vector3::up() * kEyeHeight, hit, obstacleMask,
                              QueryTriggerInteraction::Ignore))
            continue;
        const float distance = Vector3::Distance(to, transform().position());
        // The sphere also catches a fighter whose collider reaches inside while its own position
        // lies outside, so the range is checked again on the position.
        if (distance > range) continue;
        // Lower is better, and the angle adds to the distance: a fighter 10 m away and 40 degrees
        // off scores 10 + 2 = 12 and beats one 13 m away straight ahead.
        ranked.push_back({fighter, distance + angle * kMetresPerDegree});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.score < b.score; });
    std::vector<GameObject*> out;
    for (const Ranked& r : ranked) out.push_back(r.fighter);
    return out;
}

bool LockOn::Lock() {
    const auto candidates = Candidates();
    if (candidates.empty()) return false;
    SetTarget(candidates.front());
    return true;
}

void LockOn::Release() {
    SetTarget(nullptr);
}

void LockOn::Toggle() {
    if (target_) {
        Release();
    } else {
        Lock();
    }
}

bool LockOn::Switch(int direction) {
    if (!target_) return Lock();
    const float current = SignedAngleTo(*target_);
    GameObject* best = nullptr;
    float bestGap = 1e9f;
    for (GameObject* c : Candidates()) {
        if (c == target_.get()) continue;
        // Positive means on the wanted side. With the current target at 10 degrees and direction
        // 1, fighters at 25 and -5 give gaps of 15 and -15, so the one at 25 is taken. There is no
        // wrapping round from the last fighter to the first.
        const float gap = (SignedAngleTo(*c) - current) * (direction > 0 ? 1.0f : -1.0f);
        if (gap > 0 && gap < bestGap) {
            bestGap = gap;
            best = c;
        }
    }
    if (best == nullptr) return false;
    SetTarget(best);
    return true;
}

void LockOn::SetTarget(GameObject* next) {
    if (target_.get() == next) return;
    if (GameObject* old = target_.get()) {
        // Emptied before the event, so listeners to onLockOff see no target; by the time onLockOn
        // is raised, the new target and the motor's facing are in place.
        target_ = nullptr;
        onLockOff.Invoke(*old);
    }
    target_ = next;
    if (motor_) motor_->SetFaceTarget(target_);
    if (next != nullptr) onLockOn.Invoke(*next);
}

}  // namespace kage
