#pragma once
// Animation state of an object: named parameters the game sets and reads, and the state
// being played. Unknown parameters read as false or 0. A trigger stays set until it is reset
// or consumed (by a transition that tests it).
//
// With a `controller`, the animator plays it on the Rig of its object after every Update
// (in LateUpdate): it checks the controller's transitions, advances the state by game time
// times `speed`, cross-fades from the previous state and writes the pose into the bones.
// Events of the current state's clip are raised as their moment passes, once per pass.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Pose.h"

namespace kage {

class Animator final : public Behaviour {
  public:
    float speed = 1;
    std::shared_ptr<const AnimatorController> controller;
    Event<const AnimationEvent&> onAnimationEvent;

    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool GetTrigger(std::string_view name) const;
    // Whether the trigger was set; clears it.
    bool ConsumeTrigger(std::string_view name);

    // Jumps to the state at once, without a cross-fade (a controller's state by name).
    void Play(std::string state);
    [[nodiscard]] const std::string& currentState() const { return currentState_; }
    // How far the current state has played: 1 per pass of its clip.
    [[nodiscard]] float normalizedTime() const { return current_.phase; }
    // The weight of the current state against the one it fades from; 1 when not fading.
    [[nodiscard]] float crossFadeWeight() const;
    // The pose written last.
    [[nodiscard]] const Pose& pose() const { return pose_; }

    void LateUpdate() override;
    // One animation step of `seconds` of game time (LateUpdate takes deltaTime).
    void Advance(float seconds);

  private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    struct Playback {
        int state = 0;
        float phase = 0;
    };

    void Begin(int state);
    void CheckTransitions();
    [[nodiscard]] bool Fires(const AnimatorTransition& t) const;
    void Fire(const AnimatorTransition& t);
    void Step(Playback& playback, float seconds) const;
    void RaiseEvents(float fromPhase, float toPhase);
    void Sample(const Playback& playback, Pose& out) const;

    Table<bool> bools_;
    Table<float> floats_;
    Table<int> integers_;
    Table<bool> triggers_;
    std::string currentState_;

    const AnimatorController* playing_ = nullptr;  // the controller current_ belongs to
    Playback current_;
    Playback from_;
    bool fromFrozen_ = false;  // fading from a still pose (a fade that was cut short)
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    Pose fromPose_;
    Pose pose_;
};

}  // namespace kage
