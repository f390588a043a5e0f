#pragma once
// The sound device behind every AudioSource. The host opens it once a run; until then (and
// in unit tests) sources only keep time and the sound log, and make no sound. Which device is
// used is SDL's choice (SDL_AUDIODRIVER: "dummy" where there is none, "disk" to record).
//
// Clips are read from <content>/audio/<name>.ogg the first time they are played and kept.
// A voice is one clip sounding on one mixer channel; its handle stays safe after the channel
// is reused by another voice (calls on a finished voice do nothing).
#include <cstdint>
#include <string>

namespace kage {

struct AudioVoice {
    int channel = -1;
    uint64_t serial = 0;
    [[nodiscard]] bool valid() const { return channel >= 0; }
};

class AudioMixer {
  public:
    // Opens the device; false, with one error line, when there is none to be had.
    static bool Open();
    static void Close();
    [[nodiscard]] static bool IsOpen();

    // Starts a clip at a gain of 0..1 (loops forever when `loop`); an invalid voice when the
    // mixer is closed, the clip file is missing or every channel is busy.
    static AudioVoice Play(const std::string& clip, bool loop, float gain);
    // Gain 0..1 and left-right balance -1..1.
    static void Set(AudioVoice voice, float gain, float pan);
    static void Stop(AudioVoice voice);
    static void Pause(AudioVoice voice, bool paused);
    [[nodiscard]] static bool Playing(AudioVoice voice);
};

}  // namespace kage
