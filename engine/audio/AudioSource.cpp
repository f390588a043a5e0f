/*
 * Keeps playback time for one main clip and a list of one-shots, and steers their mixer voices.
 * Whether a clip is playing is worked out from real time and its length, not from the device, so
 * the answers hold with the mixer closed. LateUpdate mixes the voices again each frame, which is
 * how changes in volume, position or pause reach sounds already started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kage {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
    if (!AudioMixer::IsOpen()) return;
    if (playing_) Mix(main_);
    for (const Voice& v : oneShots_) Mix(v);
}

void AudioSource::Play() {
    if (clip.empty()) return;
    // The old voice is stopped before main_ is overwritten, as its handle would be lost and a
    // looping sound could no longer be stopped.
    AudioMixer::Stop(main_.sound);
    playing_ = true;
    paused_ = false;
    // Starts silent; Mix then sets the real gain, so a distant or muted source does not begin with
    // a loud burst.
    main_ = {clip, Time::realtimeSinceStartup, 1.0f, AudioMixer::Play(clip.name, loop, 0.0f)};
    Mix(main_);
    SoundLog::Record({clip.name, gameObject().Path(), false, main_.startedAt});
}

void AudioSource::Stop() {
    AudioMixer::Stop(main_.sound);
    for (const Voice& v : oneShots_) AudioMixer::Stop(v.sound);
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Pausing an idle source leaves it unpaused.
    paused_ = playing_;
    Mix(main_);
}

void AudioSource::UnPause() {
    paused_ = false;
    Mix(main_);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (oneShot.empty()) return;
    // Finished one-shots are dropped here, which keeps the list from growing with each sound.
    std::erase_if(oneShots_, [](const Voice& v) { return !Sounding(v); });
    oneShots_.push_back({oneShot, Time::realtimeSinceStartup, volumeScale,
                         AudioMixer::Play(oneShot.name, false, 0.0f)});
    Mix(oneShots_.back());
    SoundLog::Record({oneShot.name, gameObject().Path(), true, Time::realtimeSinceStartup});
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    return loop || Sounding(main_);
}

bool AudioSource::Sounding(const Voice& v) {
    return Time::realtimeSinceStartup - v.startedAt < v.clip.length;
}

std::vector<std::string> AudioSource::PlayingClips() const {
    std::vector<std::string> names;
    if (isPlaying()) names.push_back(clip.name);
    for (const Voice& v : oneShots_) {
        if (Sounding(v)) names.push_back(v.clip.name);
    }
    return names;
}

void AudioSource::Mix(const Voice& v) const {
    if (!v.sound.valid()) return;
    float pan = 0;
    const float gain = mute ? 0.0f : volume * v.volumeScale * AudioListener::volume * Attenuation(&pan);
    AudioMixer::Set(v.sound, gain, pan);
    AudioMixer::Pause(v.sound, paused_ || AudioListener::pause);
}

// Leaves `pan` untouched for a 2D source or without a listener, so the caller has to initialise
// it.
float AudioSource::Attenuation(float* pan) const {
    const AudioListener* listener = AudioListener::Current();
    if (spatialBlend <= 0 || !listener) return 1.0f;
    const Vector3 toSource = transform().position() - listener->transform().position();
    const float distance = toSource.magnitude();
    // The floor avoids dividing by zero when both distances are equal.
    const float range = std::max(maxDistance - minDistance, 0.001f);
    const float fade = 1.0f - std::clamp((distance - minDistance) / range, 0.0f, 1.0f);
    if (distance > 0.001f) {
        *pan = spatialBlend * Vector3::Dot(toSource / distance, listener->transform().right());
    }
    // With distances 1 and 50, a source 25.5 away has a fade of 0.5: a blend of 1 gives 0.5, a
    // blend of 0.5 gives 0.75.
    return (1.0f - spatialBlend) + spatialBlend * fade;
}

}  // namespace kage
