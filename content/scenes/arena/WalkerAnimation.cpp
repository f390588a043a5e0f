/*
 * Each update copies the agent's horizontal speed into the animator's Speed parameter, leaving out
 * vertical motion, and does nothing when either component is absent.
 */
#include "content/scenes/arena/WalkerAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Animator.h"

namespace kage::content {

void WalkerAnimation::Update() {
    auto* agent = gameObject().GetComponent<NavMeshAgent>();
    auto* animator = gameObject().GetComponent<Animator>();
    if (!agent || !animator) return;
    Vector3 v = agent->velocity();
    v.y = 0;
    animator->SetFloat("Speed", v.magnitude());
}

}  // namespace kage::content
