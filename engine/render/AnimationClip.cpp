/*
 * Builds keyframe tracks and evaluates them into a pose. Keys are inserted into tracks kept in
 * time order, which Evaluate needs for its binary search. Sample first brings the time into the
 * clip, then evaluates every bone's track and the root's. Events are kept in time order too but
 * play no part in the pose.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace kage {

// A length that is not positive becomes 1, so Sample can divide by it; a negative bone count gives
// a clip without bones.
AnimationClip::AnimationClip(std::string name, float length, bool loop, int boneCount)
    : name_(std::move(name)),
      length_(length > 0 ? length : 1.0f),
      loop_(loop),
      bones_(static_cast<size_t>(std::max(boneCount, 0))) {}

template <class V>
void AnimationClip::Insert(Track<V>& track, float time, V value) {
    // A key goes after those already at the same time, so equal times keep the order they were
    // added in.
    auto at = std::upper_bound(track.times.begin(), track.times.end(), time);
    // Taken before the insert below, which can invalidate `at`.
    auto index = at - track.times.begin();
    track.times.insert(at, time);
    track.values.insert(track.values.begin() + index, value);
}

AnimationClip& AnimationClip::Key(int bone, float time, Vector3 e) {
    // A bone outside the clip is skipped silently and the call chain goes on.
    if (bone >= 0 && bone < static_cast<int>(bones_.size())) {
        Insert(bones_[static_cast<size_t>(bone)], time, Quaternion::Euler(e.x, e.y, e.z));
    }
    return *this;
}

AnimationClip& AnimationClip::RootKey(float time, Vector3 offset) {
    Insert(root_, time, offset);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(std::string eventName, float time) {
    events_.push_back({std::move(eventName), time});
    // Stable, so events at the same time keep the order they were added in.
    std::stable_sort(
        events_.begin(), events_.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

float AnimationClip::EventTime(std::string_view eventName) const {
    for (const AnimationEvent& e : events_) {
        if (e.name == eventName) return e.time;
    }
    return -1;
}

template <class V, class Mix>
V AnimationClip::Evaluate(const Track<V>& track, float time, V rest, Mix mix) const {
    const auto& times = track.times;
    if (times.empty()) return rest;
    auto after = std::upper_bound(times.begin(), times.end(), time);
    if (after == times.begin() || after == times.end()) {
        // Outside the keys: a one-shot holds the nearer end, a loop crosses from the last key
        // to the first one a clip's length later.
        if (!loop_ || times.size() == 1)
            return after == times.begin() ? track.values.front() : track.values.back();
        // With length 1 and keys at 0.2 and 0.8, the gap runs from 0.8 to 1.2. Time 0.9 gives
        // weight 0.25; time 0.1 counts as 1.1 and gives 0.75.
        float last = times.back();
        float first = times.front() + length_;
        float t = after == times.end() ? time : time + length_;
        float span = first - last;
        float w = span > 0 ? (t - last) / span : 0;
        return mix(track.values.back(), track.values.front(), std::clamp(w, 0.0f, 1.0f));
    }
    auto i = static_cast<size_t>(after - times.begin());
    float span = times[i] - times[i - 1];
    float w = span > 0 ? (time - times[i - 1]) / span : 1;
    return mix(track.values[i - 1], track.values[i], w);
}

void AnimationClip::Sample(float time, Pose& out) const {
    // Rounding down wraps negative times too: with length 2, time -0.5 becomes 1.5.
    float t = loop_ ? time - length_ * std::floor(time / length_) : std::clamp(time, 0.0f, length_);
    out.rotations.resize(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        out.rotations[i] = Evaluate(bones_[i], t, Quaternion::identity(), Slerp);
    }
    out.rootOffset = Evaluate(root_, t, Vector3::zero(), Vector3::Lerp);
}

}  // namespace kage
