/*
 * Repeats a scan that rebuilds visibleTargets from nothing: a sphere query by layer, then a cone
 * test, then a ray for obstacles. OnEnable decides from the mode and mission whether the scan runs
 * at all. Each scan hides the lock-on button first, and a target that passes shows it again.
 */
#include "game/combat/FieldOfView.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/PlayerUIManager.h"
#include "game/profile/PlayerPrefsManager.h"

namespace kage {
namespace {

// Degrees between two directions; 0 when either is zero.
float AngleBetween(Vector3 a, Vector3 b) {
    const float lengths = a.magnitude() * b.magnitude();
    if (lengths < 1e-6f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(std::clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace

void FieldOfView::OnEnable() {
    const int mission = PlayerPrefsManager::GetCurrentLevelOfStoryOne();
    if (PlayerPrefsManager::GetMode() != 1 || mission == 0 || mission == 1) return;
    uiMan = PlayerUIManager::instance;
    StartCoroutine(FindTargetsWithDelay(kScanDelay));
}

Routine FieldOfView::FindTargetsWithDelay(float delay) {
    for (;;) {
        co_await WaitForSeconds(delay);
        FindVisibleTargets();
    }
}

void FieldOfView::FindVisibleTargets() {
    if (uiMan) uiMan->HideLockOnButton();
    visibleTargets.clear();
    const Vector3 eye = transform().position();
    const Vector3 forward = transform().forward();
    for (Collider* target : Physics::OverlapSphere(eye, viewRadius, targetMask)) {
        const Vector3 to = target->transform().position() - eye;
        const float distance = to.magnitude();
        // A target at the eye gets a zero direction, which AngleBetween rates as 0 degrees, so it
        // passes the cone test.
        const Vector3 direction = distance <= 0.00001f ? Vector3{} : to / distance;
        // Half the cone lies on each side: 120 accepts targets less than 60 degrees off the
        // forward axis.
        if (AngleBetween(forward, direction) >= viewAngle / 2) continue;
        RaycastHit hit;
        if (Physics::Raycast(eye, direction, hit, distance, obstacleMask)) continue;
        if (uiMan) uiMan->ShowLockOnButton();
        visibleTargets.emplace_back(target->transform());
    }
}

Vector3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += transform().rotation().eulerAngles().y;
    const float radians = angleInDegrees * Mathf::Deg2Rad;
    // Angles run from +z towards +x: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
    return {std::sin(radians), 0, std::cos(radians)};
}

}  // namespace kage
