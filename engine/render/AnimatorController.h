#pragma once
// The states an Animator moves between and when. A state plays one clip, or blends clips
// along a float parameter (a 1D blend, clips kept in step by their normalised time).
// Transitions are checked each frame, those from any state first, then the current
// state's, in the order added; the first whose conditions all hold starts a cross-fade of
// `duration` seconds into its target and consumes the triggers it tested.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace kage {

class Animator;

struct AnimatorCondition {
    enum class Mode { Trigger, If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::Trigger;
    std::string parameter;
    float threshold = 0;  // Greater and Less compare a float; Equals and NotEqual an integer

    [[nodiscard]] bool Holds(const Animator& animator) const;
};

struct BlendPoint {
    float threshold = 0;
    std::shared_ptr<const AnimationClip> clip;
};

struct AnimatorState {
    std::string name;
    std::vector<BlendPoint> motion;  // one clip, or clips by ascending threshold
    std::string blendParameter;      // the float that picks between them
    float speed = 1;
    // No transition from any state leaves it (a death).
    bool terminal = false;

    // Length in seconds at the given blend parameter.
    [[nodiscard]] float Length(float blend) const;
    // The pose at normalised time `phase` (0..1 for one pass) and that blend value.
    void Sample(float phase, float blend, Pose& out) const;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.2f;  // cross-fade seconds
    // Normalised time of the source state before which it may not fire; negative: none.
    float exitTime = -1;
    // A transition from any state into the current state fires only when this is set.
    bool canTransitionToSelf = false;
};

class AnimatorController {
  public:
    explicit AnimatorController(int boneCount) : boneCount_(boneCount) {}

    int AddState(AnimatorState state);
    AnimatorTransition& AddTransition(int from, int to, std::vector<AnimatorCondition> conditions,
                                      float duration = 0.2f);

    [[nodiscard]] int boneCount() const { return boneCount_; }
    [[nodiscard]] int defaultState() const { return 0; }
    [[nodiscard]] const std::vector<AnimatorState>& states() const { return states_; }
    [[nodiscard]] const std::vector<AnimatorTransition>& transitions() const {
        return transitions_;
    }
    // The state of that name, or -1.
    [[nodiscard]] int IndexOf(std::string_view name) const;

  private:
    int boneCount_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace kage
