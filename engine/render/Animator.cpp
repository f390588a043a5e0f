/*
 * Stores named parameters and plays a controller's states onto the object's bones. Each Advance
 * takes up a changed controller, tests the transitions, moves the phases on, samples and blends
 * the poses, hands the result to the Rig and last raises the events of the phase span just
 * covered. Transitions read the parameters, and firing one clears the triggers it tested. Play
 * goes round the transitions and the fade.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Rig.h"

namespace kage {
namespace {

// The table's transparent comparator finds a string_view directly, so a std::string is built only
// when a name is first set.
template <class T>
void Put(std::map<std::string, T, std::less<>>& table, std::string_view name, T value) {
    if (auto it = table.find(name); it != table.end()) {
        it->second = value;
    } else {
        table.emplace(std::string(name), value);
    }
}

template <class T>
T Read(const std::map<std::string, T, std::less<>>& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? T{} : it->second;
}

}  // namespace

void Animator::SetBool(std::string_view name, bool value) {
    Put(bools_, name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name);
}
void Animator::SetFloat(std::string_view name, float value) {
    Put(floats_, name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name);
}
void Animator::SetInteger(std::string_view name, int value) {
    Put(integers_, name, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Read(integers_, name);
}

void Animator::SetTrigger(std::string_view name) {
    Put(triggers_, name, true);
}
void Animator::ResetTrigger(std::string_view name) {
    Put(triggers_, name, false);
}
bool Animator::GetTrigger(std::string_view name) const {
    return Read(triggers_, name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
    bool set = GetTrigger(name);
    ResetTrigger(name);
    return set;
}

// ---- playback ----

void Animator::Play(std::string state) {
    int index = controller ? controller->IndexOf(state) : -1;
    currentState_ = std::move(state);
    // The name is kept even when no state matches; whatever was playing goes on.
    if (index < 0) return;
    // Recorded here so that the next Advance does not take the controller for a new one and
    // restart in its default state.
    playing_ = controller.get();
    Begin(index);
    fadeDuration_ = 0;
}

// A fade of 0.2 seconds that has run for 0.05 gives 0.25. A duration of 0 counts as finished,
// which is how Play and a new controller cut a fade off.
float Animator::crossFadeWeight() const {
    if (fadeDuration_ <= 0 || fadeElapsed_ >= fadeDuration_) return 1;
    return fadeElapsed_ / fadeDuration_;
}

void Animator::Begin(int state) {
    current_ = {state, 0};
    currentState_ = playing_->states()[static_cast<size_t>(state)].name;
}

void Animator::LateUpdate() {
    Advance(Time::deltaTime * speed);
}

void Animator::Advance(float seconds) {
    if (!controller || controller->states().empty()) return;
    if (playing_ != controller.get()) {  // a new controller starts in its first state
        playing_ = controller.get();
        Begin(controller->defaultState());
        fadeDuration_ = 0;
    }
    CheckTransitions();
    // Read after the transitions: a state entered in this step starts at phase 0, and its events
    // must be counted from there.
    float before = current_.phase;
    Step(current_, seconds);
    // The state being left keeps moving during the fade, unless a frozen pose stands in for it.
    if (crossFadeWeight() < 1 && !fromFrozen_) Step(from_, seconds);
    fadeElapsed_ += seconds;

    Sample(current_, pose_);
    if (float w = crossFadeWeight(); w < 1) {
        if (!fromFrozen_) Sample(from_, fromPose_);
        pose_ = Pose::Blend(fromPose_, pose_, w);
    }
    if (const Rig* rig = GetComponent<Rig>()) pose_.ApplyTo(*rig);
    // Raised last, so handlers find the pose and the fade already brought up to date.
    RaiseEvents(before, current_.phase);
}

void Animator::CheckTransitions() {
    const auto& all = playing_->transitions();
    for (const AnimatorTransition& t : all) {
        // Returning at the first match keeps it to one transition per step.
        if (t.from == AnimatorTransition::kAnyState && Fires(t)) return Fire(t);
    }
    for (const AnimatorTransition& t : all) {
        if (t.from == current_.state && Fires(t)) return Fire(t);
    }
}

bool Animator::Fires(const AnimatorTransition& t) const {
    if (t.from == AnimatorTransition::kAnyState) {
        // Only transitions from any state are held back here; one that names a terminal state as
        // its source can still leave it.
        if (playing_->states()[static_cast<size_t>(current_.state)].terminal) return false;
        if (t.to == current_.state && !t.canTransitionToSelf) return false;
    }
    // The phase is not wrapped for loops, so an exit time of 0.9 stays passed from then on, at
    // phase 1.2 as well.
    if (t.exitTime >= 0 && current_.phase < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        if (!c.Holds(*this)) return false;
    }
    return true;
}

void Animator::Fire(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (c.mode == AnimatorCondition::Mode::Trigger) ResetTrigger(c.parameter);
    }
    // A fade cut short goes on from the pose it had reached.
    fromFrozen_ = crossFadeWeight() < 1;
    if (fromFrozen_) {
        fromPose_ = pose_;
    } else {
        // Saved before Begin overwrites current_ with the target state at phase 0.
        from_ = current_;
    }
    Begin(t.to);
    fadeElapsed_ = 0;
    fadeDuration_ = t.duration;
}

void Animator::Step(Playback& playback, float seconds) const {
    const AnimatorState& state = playing_->states()[static_cast<size_t>(playback.state)];
    // The length follows the blend: halfway between clips of 1 and 2 seconds it is 1.5, so 0.3
    // seconds at speed 1 add 0.2 to the phase.
    float length = state.Length(GetFloat(state.blendParameter));
    playback.phase += seconds * state.speed / length;
}

void Animator::Sample(const Playback& playback, Pose& out) const {
    const AnimatorState& state = playing_->states()[static_cast<size_t>(playback.state)];
    // A state without motion leaves the pose untouched, so it has to start from rest.
    out = Pose::Rest(playing_->boneCount());
    state.Sample(playback.phase, GetFloat(state.blendParameter), out);
}

void Animator::RaiseEvents(float fromPhase, float toPhase) {
    const AnimatorState& state = playing_->states()[static_cast<size_t>(current_.state)];
    // A phase that stands still or runs backwards raises nothing.
    if (state.motion.empty() || toPhase <= fromPhase) return;
    // In a blend, the first clip alone supplies the events, whatever the weights are.
    const AnimationClip& clip = *state.motion.front().clip;
    // Each pass of a loop raises the events again; a one-shot clip has one pass.
    float lastPass = clip.loop() ? std::floor(toPhase) : 0;
    for (float pass = std::floor(fromPhase); pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : clip.events()) {
            float at = pass + e.time / clip.length();
            // The start counts and the end does not, so an event on the border of two steps is
            // raised once, by the later one. From phase 0.9 to 1.2, an event a tenth into a loop
            // falls at 1.1 in pass 1 and is raised.
            if (at >= fromPhase && at < toPhase) onAnimationEvent.Invoke(e);
        }
    }
}

}  // namespace kage
