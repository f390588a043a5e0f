/*
 * Evaluates the parts of a controller: conditions read an Animator's parameters, and states turn a
 * blend value into a length and a pose. Length and Sample both choose their clips through Find, so
 * they agree on the pair and its weight. States are known by their index in the order added, which
 * is what transitions hold as source and target.
 */
#include "engine/render/AnimatorController.h"

#include <cmath>

#include "engine/render/Animator.h"

namespace kage {
namespace {

using Mode = AnimatorCondition::Mode;

// The two neighbouring points of the blend and the weight of the second.
struct Bracket {
    size_t lower = 0;
    size_t upper = 0;
    float weight = 0;
};

Bracket Find(const std::vector<BlendPoint>& motion, float blend) {
    // An empty motion also gives index 0, so callers check for that before they use the result.
    if (motion.size() < 2 || blend <= motion.front().threshold) return {};
    for (size_t i = 1; i < motion.size(); ++i) {
        // With thresholds 0, 2 and 6, a blend of 3 lies between the second and third points with
        // weight 0.25.
        if (blend < motion[i].threshold) {
            float span = motion[i].threshold - motion[i - 1].threshold;
            return {i - 1, i, span > 0 ? (blend - motion[i - 1].threshold) / span : 1};
        }
    }
    // Past the last threshold the last clip plays alone.
    return {motion.size() - 1, motion.size() - 1, 0};
}

}  // namespace

bool AnimatorCondition::Holds(const Animator& animator) const {
    switch (mode) {
        case Mode::Trigger:
            return animator.GetTrigger(parameter);
        case Mode::If:
            return animator.GetBool(parameter);
        case Mode::IfNot:
            return !animator.GetBool(parameter);
        case Mode::Greater:
            return animator.GetFloat(parameter) > threshold;
        case Mode::Less:
            return animator.GetFloat(parameter) < threshold;
        case Mode::Equals:
            // The cast drops the fraction, so a threshold of 2.9 compares as 2.
            return animator.GetInteger(parameter) == static_cast<int>(threshold);
        case Mode::NotEqual:
            return animator.GetInteger(parameter) != static_cast<int>(threshold);
    }
    return false;
}

float AnimatorState::Length(float blend) const {
    if (motion.empty()) return 1;
    Bracket b = Find(motion, blend);
    float lo = motion[b.lower].clip->length();
    float hi = motion[b.upper].clip->length();
    return lo + (hi - lo) * b.weight;
}

void AnimatorState::Sample(float phase, float blend, Pose& out) const {
    if (motion.empty()) return;
    Bracket b = Find(motion, blend);
    const AnimationClip& lower = *motion[b.lower].clip;
    // A one-shot's phase stops at its end; a loop's runs on and wraps inside the clip.
    float p = lower.loop() ? phase : std::fmin(phase, 1.0f);
    // Both clips are read at the same share of their own lengths: phase 0.5 is 0.5 seconds into a
    // 1 second clip and 1 second into a 2 second one. The lower clip's loop flag decides for both
    // whether the phase stops at 1.
    lower.Sample(p * lower.length(), out);
    if (b.weight <= 0) return;
    const AnimationClip& upper = *motion[b.upper].clip;
    Pose other;
    upper.Sample(p * upper.length(), other);
    out = Pose::Blend(out, other, b.weight);
}

int AnimatorController::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    return static_cast<int>(states_.size()) - 1;
}

AnimatorTransition& AnimatorController::AddTransition(int from, int to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      float duration) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.duration = duration;
    transitions_.push_back(std::move(t));
    // Lets the caller set the exit time and other fields. Use it before adding another transition,
    // which can move the elements and leave the reference dangling.
    return transitions_.back();
}

int AnimatorController::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kage
