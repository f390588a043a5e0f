#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kage {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (clip.empty()) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::realtimeSinceStartup;
    SoundLog::Record({clip.name, gameObject().Path(), false, startedAt_});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() { paused_ = playing_; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float) {
    if (oneShot.empty()) return;
    SoundLog::Record({oneShot.name, gameObject().Path(), true, Time::realtimeSinceStartup});
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    return loop || Time::realtimeSinceStartup - startedAt_ < clip.length;
}

}  // namespace kage
