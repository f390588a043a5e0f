#pragma once
// Plays clips on an object. Playback time runs in real time; a clip that is not looping stops
// being `isPlaying` once its length has passed. Once the sound device is open (AudioMixer)
// the clips are heard: at `volume` times the listener's volume, and for a 3D source
// (`spatialBlend` 1) fading from full at `minDistance` from the listener to silent at
// `maxDistance`, balanced towards the side it is on.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace kage {

class AudioSource : public Behaviour {
public:
    AudioClip clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float spatialBlend = 0.0f;  // 0 heard the same everywhere, 1 from where the object is
    float minDistance = 1.0f;
    float maxDistance = 50.0f;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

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
        double startedAt = 0;
        float volumeScale = 1.0f;
        AudioVoice sound;
    };
    [[nodiscard]] static bool Sounding(const Voice& v);
    // What the mixer should do with one voice now: its gain and balance, paused or not.
    void Mix(const Voice& v) const;
    [[nodiscard]] float Attenuation(float* pan) const;

    bool playing_ = false;
    bool paused_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace kage
