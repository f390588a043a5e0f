#pragma once
// A clip: key poses of some bones over time, sampled with rotations interpolated along the
// shorter arc. A bone without keys keeps its rest rotation. A looping clip wraps its time and
// blends from its last key back to its first; a one-shot clip holds its ends. Events mark
// moments of the clip (a swing's hit, a bow's release) that the Animator raises.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Pose.h"

namespace kage {

struct AnimationEvent {
    std::string name;
    float time = 0;  // seconds from the clip's start
};

class AnimationClip {
  public:
    AnimationClip(std::string name, float length, bool loop, int boneCount);

    // A key: at `time` the bone turns by these Euler angles (degrees, as Quaternion::Euler).
    AnimationClip& Key(int bone, float time, Vector3 eulerDegrees);
    // A key of the hips' offset from rest.
    AnimationClip& RootKey(float time, Vector3 offset);
    AnimationClip& AddEvent(std::string eventName, float time);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float length() const { return length_; }
    [[nodiscard]] bool loop() const { return loop_; }
    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return events_; }
    // The time of the first event of that name, or a negative number.
    [[nodiscard]] float EventTime(std::string_view eventName) const;

    // The pose at `time` seconds (wrapped or clamped into the clip).
    void Sample(float time, Pose& out) const;

  private:
    template <class V>
    struct Track {
        std::vector<float> times;  // ascending
        std::vector<V> values;
    };
    template <class V>
    static void Insert(Track<V>& track, float time, V value);
    template <class V, class Mix>
    [[nodiscard]] V Evaluate(const Track<V>& track, float time, V rest, Mix mix) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track<Quaternion>> bones_;
    Track<Vector3> root_;
    std::vector<AnimationEvent> events_;
};

}  // namespace kage
