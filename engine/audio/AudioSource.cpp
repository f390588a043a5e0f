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
    oneShots_.clear();
}

void AudioSource::Pause() { paused_ = playing_; }

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float) {
    if (oneShot.empty()) return;
    std::erase_if(oneShots_, [](const Voice& v) { return !Sounding(v); });
    oneShots_.push_back({oneShot, Time::realtimeSinceStartup});
    SoundLog::Record({oneShot.name, gameObject().Path(), true, Time::realtimeSinceStartup});
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_) return false;
    return loop || Sounding({clip, startedAt_});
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

}  // namespace kage
