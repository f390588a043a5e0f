/*
 * Checks which clip each cue of the AudioManager starts, on which source, and how sounds on one
 * source overlap or cut each other. Tables of cues drive both the setup and the checks:
 * MakeManager names each clip after its field, and the tests look for that name in SoundLog or
 * among the clips a source is playing. The last test covers the manager's lifetime, where the
 * first instance survives a scene load and a later one removes itself.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using Cue = void (AudioManager::*)();
using Names = std::vector<std::string>;

// A row holds pointers to members, not to one manager, so the same table can fill in any manager's
// clips and call its cues.
struct CueCase {
    Cue cue;
    AudioClip AudioManager::*clip;
    const char* name;  // the clip's name, as set up below
};

// The clip's name is made from the field's own spelling, so the two cannot drift apart. A new cue
// needs one row here: MakeManager then gives it a clip and the first test plays it.
#define KAGE_CUE(cue, field) \
    { &AudioManager::cue, &AudioManager::field, #field }
const CueCase kMiscCues[] = {
    KAGE_CUE(Play_GunPurchased, gunPurchasedSound),
    KAGE_CUE(Play_LevelComplete, levelCompleteSound),
    KAGE_CUE(Play_LevelFail, levelFailSound),
    KAGE_CUE(Play_Alarm, alarmSound),
    KAGE_CUE(Play_EnemyKilled, enemyKilledSound),
    KAGE_CUE(Play_BombDiffused, bombDiffusedSound),
    KAGE_CUE(Play_BombPlanted, bombPlantedSound),
    KAGE_CUE(Play_DoorOpened, doorOpenSound),
    KAGE_CUE(Play_DoorNotOpened, doorNotOpenSound),
    KAGE_CUE(Play_TypingSound, typingSound),
    KAGE_CUE(Play_CoinCounter, coinCounter),
    KAGE_CUE(Play_Medkit, medkitSound),
    KAGE_CUE(Play_Grenade, grenadeSound),
    KAGE_CUE(Play_NoCash, noCashSound),
    KAGE_CUE(Play_WaveSound, nextWaveSound),
    KAGE_CUE(Play_30SecRemaining, timeRemaining30),
    KAGE_CUE(Play_ZombieAttack, zombieAttack),
    KAGE_CUE(Play_ZombieDeath, zombieDeath),
};
const CueCase kBowCues[] = {KAGE_CUE(Play_BowStretch, bowStretch), KAGE_CUE(Play_BowShot, bowShot)};
#undef KAGE_CUE

class AudioManagerTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is shared by the whole program, so it is emptied before each test to keep counts
        // and the latest entry free of earlier sounds.
        SoundLog::Clear();
    }

    // A manager as the boot scene sets one up: each clip named after its field, 2 s long.
    static AudioManager& MakeManager(std::string name = "AudioManager") {
        GameObject& object = GameObject::Create(std::move(name));
        // Inactive until the clips and the four sources are set, so the manager wakes up complete.
        object.SetActive(false);
        auto& manager = object.AddComponent<AudioManager>();
        for (const auto& cases :
             {std::span<const CueCase>(kMiscCues), std::span<const CueCase>(kBowCues)}) {
            // Two seconds is long enough for a cue to be still playing when the tests start the
            // next one a few frames later. The click below gets only 0.15 s.
            for (const CueCase& c : cases) manager.*c.clip = AudioClip{c.name, 2.0f};
        }
        auto source = [&](const char* sourceName) -> AudioSource& {
            return object.CreateChild(sourceName).AddComponent<AudioSource>();
        };
        manager.buttonClickAudioSource = source("buttonClickAudioSource");
        manager.buttonClickAudioSource->clip = AudioClip{"click", 0.15f};
        manager.backgroundMusicAudioSource = source("backgroundMusicAudioSource");
        manager.miscAudioSource = source("miscAudioSource");
        manager.bowAudioSource = source("bowAudioSource");
        object.SetActive(true);
        return manager;
    }

    // With nothing logged this returns an empty StartedSound, so a silent cue shows up as a wrong
    // clip name instead of a read from an empty list.
    [[nodiscard]] static StartedSound LastSound() {
        auto recent = SoundLog::Recent(1);
        return recent.empty() ? StartedSound{} : recent.back();
    }
};

TEST_F(AudioManagerTest, EveryCuePlaysItsOwnClipAsAOneShotOnItsSource) {
    AudioManager& audio = MakeManager();
    auto expectCue = [&](const CueCase& c, const std::string& source) {
        (audio.*c.cue)();
        const StartedSound sound = LastSound();
        EXPECT_EQ(sound.clip, c.name);
        // The source is logged as a path from the manager's object, which also tells one manager's
        // sounds from another's.
        EXPECT_EQ(sound.source, "AudioManager/" + source) << c.name;
        EXPECT_TRUE(sound.oneShot) << c.name;
    };
    for (const CueCase& c : kMiscCues) expectCue(c, "miscAudioSource");
    for (const CueCase& c : kBowCues) expectCue(c, "bowAudioSource");

    audio.Play_ButtonClickSound();
    EXPECT_EQ(LastSound().clip, "click");
    EXPECT_EQ(LastSound().source, "AudioManager/buttonClickAudioSource");
    EXPECT_FALSE(LastSound().oneShot);
    EXPECT_TRUE(audio.backgroundMusicAudioSource->PlayingClips().empty())
        << "no cue uses the music";
}

TEST_F(AudioManagerTest, EventCuesOverlapWhileAClickRestartsTheClick) {
    AudioManager& audio = MakeManager();
    audio.Play_Alarm();
    Frames(6);
    audio.Play_EnemyKilled();
    // Both clips sound together because one-shots on the same source do not stop each other.
    EXPECT_EQ(audio.miscAudioSource->PlayingClips(), (Names{"alarmSound", "enemyKilledSound"}));

    audio.Play_ButtonClickSound();
    Frames(3);  // the first click is still sounding
    audio.Play_ButtonClickSound();
    // The log counts two starts but the source holds one clip: the second press began the click
    // again instead of laying another over it.
    EXPECT_EQ(audio.buttonClickAudioSource->PlayingClips(), Names{"click"});
    EXPECT_EQ(SoundLog::CountOf("click"), 2);
}

TEST_F(AudioManagerTest, ADrawSoundsOnceAndTheShotCutsItShort) {
    AudioManager& audio = MakeManager();
    audio.Play_BowStretch();
    Frames(10);
    // bowCheck is set by the first stretch and holds back this one. The shot clears it, which lets
    // the stretch after it sound.
    audio.Play_BowStretch();
    EXPECT_EQ(SoundLog::CountOf("bowStretch"), 1) << "the second draw is silent";
    EXPECT_TRUE(audio.bowCheck);

    audio.Play_BowShot();
    // The stretch would last 2 s, so its absence so soon after it began means the shot stopped it.
    EXPECT_EQ(audio.bowAudioSource->PlayingClips(), Names{"bowShot"});
    EXPECT_FALSE(audio.bowCheck);

    audio.Play_BowStretch();
    EXPECT_EQ(SoundLog::CountOf("bowStretch"), 2) << "the next draw sounds again";
    EXPECT_EQ(audio.bowAudioSource->PlayingClips(), (Names{"bowShot", "bowStretch"}));
}

TEST_F(AudioManagerTest, TheFirstManagerOutlivesSceneLoadsAndALaterOneRemovesItself) {
    Ref<AudioManager> first = MakeManager();
    SceneManager::Register("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    // The load is carried out during a frame, so one has to pass before the active scene is
    // checked.
    Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Next");
    ASSERT_TRUE(first);

    // A Ref turns false when its object is destroyed, which is how the test sees the later manager
    // go. The frame after it gives the destruction time to happen.
    Ref<GameObject> later = MakeManager("LaterAudioManager").gameObject();
    Frames(1);
    EXPECT_FALSE(later) << "the later manager destroyed its own object";
    EXPECT_TRUE(AudioManager::instance == first.get());
    AudioManager::instance->Play_Grenade();
    // The path starts with the first manager's name, so the cue went through the survivor and not
    // through LaterAudioManager.
    EXPECT_EQ(LastSound().source, "AudioManager/miscAudioSource");
}

}  // namespace
}  // namespace kage
