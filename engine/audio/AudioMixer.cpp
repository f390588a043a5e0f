/*
 * Plays clips through SDL_mixer and hands out voices that can go stale without harm. Open must
 * succeed before Play makes a sound; Play loads the clip or finds it in the cache, takes a free
 * channel and stamps it with a new serial. Set, Stop, Pause and Playing first compare that serial,
 * so an old handle cannot touch a channel's next voice.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"

namespace kage {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 32;  // a big fight: footsteps, swings, hits and the music together
constexpr int kBufferFrames = 1024;

struct MixerState {
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;  // nullptr: known to be missing
    std::vector<uint64_t> serials = std::vector<uint64_t>(kChannels, 0);
    uint64_t nextSerial = 1;
};

MixerState& State() {
    static MixerState state;
    return state;
}

// A failed load is cached as nullptr, so a missing file is tried and logged once rather than at
// every play. Close empties the cache, which allows another try.
Mix_Chunk* ChunkOf(const std::string& clip) {
    auto& chunks = State().chunks;
    auto it = chunks.find(clip);
    if (it != chunks.end()) return it->second;
    const auto path = Resources::ContentRoot() / "audio" / (clip + ".ogg");
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) Debug::LogError("Sound clip " + clip + " cannot be read: " + Mix_GetError());
    chunks.emplace(clip, chunk);
    return chunk;
}

bool Current(AudioVoice v) {
    return State().open && v.channel >= 0 && v.channel < kChannels &&
           State().serials[static_cast<size_t>(v.channel)] == v.serial;
}

// Adding 0.5 rounds to the nearest step: with a maximum of 128, a gain of 0.7 gives 90.1 and so
// 90.
int ToMixVolume(float gain) {
    return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool AudioMixer::Open() {
    MixerState& s = State();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Debug::LogError(std::string("No sound this run: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    s.open = true;
    return true;
}

void AudioMixer::Close() {
    MixerState& s = State();
    if (!s.open) return;
    // Channels are halted before their chunks are freed, because a playing channel still reads its
    // chunk's samples.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : s.chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    s.chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool AudioMixer::IsOpen() { return State().open; }

AudioVoice AudioMixer::Play(const std::string& clip, bool loop, float gain) {
    if (!State().open) return {};
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return {};
    // Channel -1 asks for any free one, and the call returns -1 when there is none. A loop count
    // of -1 repeats without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return {};
    Mix_Volume(channel, ToMixVolume(gain));
    Mix_SetPanning(channel, 255, 255);
    const uint64_t serial = State().nextSerial++;
    State().serials[static_cast<size_t>(channel)] = serial;
    return {channel, serial};
}

void AudioMixer::Set(AudioVoice v, float gain, float pan) {
    if (!Current(v)) return;
    Mix_Volume(v.channel, ToMixVolume(gain));
    // Constant-sum balance: the centre keeps both sides at full, a side fades the other.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.5 gives left 127 and right 255.
    const auto left = static_cast<Uint8>(255 * std::min(1.0f, 1.0f - p));
    const auto right = static_cast<Uint8>(255 * std::min(1.0f, 1.0f + p));
    Mix_SetPanning(v.channel, left, right);
}

void AudioMixer::Stop(AudioVoice v) {
    if (!Current(v)) return;
    Mix_HaltChannel(v.channel);
    // No voice is given serial 0, so this makes the stopped handle stale at once.
    State().serials[static_cast<size_t>(v.channel)] = 0;
}

void AudioMixer::Pause(AudioVoice v, bool paused) {
    if (!Current(v)) return;
    if (paused) {
        Mix_Pause(v.channel);
    } else {
        Mix_Resume(v.channel);
    }
}

// Mix_Playing also counts a paused channel, so a paused voice still reports true.
bool AudioMixer::Playing(AudioVoice v) { return Current(v) && Mix_Playing(v.channel) != 0; }

}  // namespace kage
