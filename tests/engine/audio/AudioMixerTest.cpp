// The sound device recorded through SDL's disk driver: what a player would hear.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

// Each test gets a mixer that writes to a raw file instead of a sound card, so loudness can be
// read back as numbers.
class AudioDeviceTest : public EngineTest {
  protected:
    // SDL picks its driver when audio is opened, so both variables must be set before Open. The
    // process id in the file name keeps test processes running side by side from sharing a
    // recording.
    void SetUp() override {
        EngineTest::SetUp();
        recording_ = std::filesystem::temp_directory_path() /
                     ("kage-audio-" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
        ASSERT_TRUE(AudioMixer::Open());
    }
    void TearDown() override {
        // The mixer is closed before its file is removed. Volume and environment belong to the
        // whole process, so both are put back for the tests that follow.
        AudioMixer::Close();
        AudioListener::volume = 1.0f;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove(recording_);
        EngineTest::TearDown();
    }

    // Plays `clip` on a fresh source, lets the device run for a while in real time, and gives
    // the loudest sample it wrote.
    int PeakOf(const std::string& clip, float length, Vector3 at = {}) {
        GameObject& o = GameObject::Create("speaker");
        o.transform().localPosition = at;
        AudioSource& source = o.AddComponent<AudioSource>();
        source.clip = {clip, length};
        // A source left at the origin plays flat, at full volume wherever the listener is; one
        // placed elsewhere is fully spatial and fades with distance.
        source.spatialBlend = at == Vector3{} ? 0.0f : 1.0f;
        source.maxDistance = 20;
        source.Play();
        // The device runs in real time, so the loop sleeps as well as ticking: 20 rounds of 20 ms
        // record at least 0.4 s, enough for the start of a longer clip.
        for (int i = 0; i < 20; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        AudioMixer::Close();  // flushes the recording
        std::ifstream in(recording_, std::ios::binary);
        // Samples are 16-bit, so the file holds half as many samples as bytes.
        std::vector<int16_t> samples((std::filesystem::file_size(recording_)) / 2);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        int peak = 0;
        // Widening to int first lets -32768 become 32768, which does not fit in int16_t.
        for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak;
    }

    std::filesystem::path recording_;
};

TEST_F(AudioDeviceTest, ACueIsHeardAndTheListenerVolumeSilencesIt) {
    EXPECT_GT(PeakOf("button_click", 0.15f), 3000);
    // PeakOf closes the mixer to read the file, so a second measurement needs it opened again.
    ASSERT_TRUE(AudioMixer::Open());
    AudioListener::volume = 0;
    EXPECT_EQ(PeakOf("button_click", 0.15f), 0);
}

TEST_F(AudioDeviceTest, AFarSourceIsSilentAndANearOneLoud) {
    GameObject& ears = GameObject::Create("ears");
    ears.AddComponent<AudioListener>();
    EXPECT_EQ(PeakOf("enemy_killed", 0.8f, {0, 0, 30}), 0);  // beyond maxDistance
    ASSERT_TRUE(AudioMixer::Open());
    EXPECT_GT(PeakOf("enemy_killed", 0.8f, {0, 0, 2}), 3000);
}

TEST_F(AudioDeviceTest, AMissingClipIsReportedAndPlaysNothing) {
    EXPECT_FALSE(AudioMixer::Play("no_such_clip", false, 1).valid());
    EXPECT_TRUE(Debug::Contains("Sound clip no_such_clip cannot be read"));
}

// Every clip the game names is a file whose length is what the game times it by.
TEST_F(AudioDeviceTest, EveryNamedClipExistsWithItsLength) {
    auto sounds = Resources::LoadContentFile("data/sounds.json");
    ASSERT_TRUE(sounds);
    int checked = 0;
    for (const char* section : {"sources", "cues", "clips"}) {
        for (auto& [key, entry] : (*sounds)[section].items()) {
            const std::string clip = entry.value("clip", key);
            const auto path = Resources::ContentRoot() / "audio" / (clip + ".ogg");
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            ASSERT_NE(chunk, nullptr) << clip;
            // Loaded chunks are in the device's format: 44100 frames a second of 4 bytes each (two
            // 16-bit channels), so 176400 bytes make one second.
            const float seconds = static_cast<float>(chunk->alen) / (44100.0f * 4.0f);
            const float length = entry["length"].get<float>();
            // The tolerance is 0.02 s up to a length of 20 s and 0.1 % beyond it, so a 60 s clip
            // may be off by 0.06 s.
            EXPECT_NEAR(seconds, length, std::max(0.02f, length * 0.001f)) << clip;
            Mix_FreeChunk(chunk);
            ++checked;
        }
    }
    // Without a minimum count, empty sections would let the loop pass with nothing checked.
    EXPECT_GE(checked, 30);
}

}  // namespace
}  // namespace kage::testing
