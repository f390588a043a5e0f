#pragma once
// Plays clips on an object. Playback time runs in real time; a clip that is not looping stops
// being `isPlaying` once its length has passed.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace kage {

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Awake() override;
    void OnDisable() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever is playing, without changing `clip`.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // The main clip is playing (a non-looping clip stops once its length has passed).
    [[nodiscard]] bool isPlaying() const;
    // Names of every clip still sounding on this source, one-shots included.
    [[nodiscard]] std::vector<std::string> PlayingClips() const;

private:
    struct Voice {
        AudioClip clip;
        double startedAt;
    };
    [[nodiscard]] static bool Sounding(const Voice& v);

    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;
    std::vector<Voice> oneShots_;
};

}  // namespace kage
