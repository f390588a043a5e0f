#pragma once
// The one player of the game's interface and event sounds. Each cue plays one clip on one of
// four sources; event cues are overlapping one-shots, so quick cues do not cut each other off.
// Muting is the listener volume's business, not this class's.
//
// Lifetime: the first manager becomes instance and survives scene loads; a later one destroys
// its own object when it wakes.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class AudioManager : public Behaviour {
  public:
    static inline Ref<AudioManager> instance;

    // ---- clips, one per cue (scene settings) ----
    AudioClip gunPurchasedSound;
    AudioClip levelCompleteSound;
    AudioClip levelFailSound;
    AudioClip alarmSound;
    AudioClip enemyKilledSound;
    AudioClip bombDiffusedSound;
    AudioClip bombPlantedSound;
    AudioClip doorOpenSound;
    AudioClip doorNotOpenSound;
    AudioClip typingSound;
    AudioClip coinCounter;
    AudioClip grenadeSound;
    AudioClip medkitSound;
    AudioClip noCashSound;
    AudioClip nextWaveSound;
    AudioClip timeRemaining30;
    AudioClip zombieAttack;
    AudioClip zombieDeath;
    AudioClip bowStretch;
    AudioClip bowShot;

    bool bowCheck = false;  // this draw has already sounded

    // ---- sources (scene settings) ----
    Ref<AudioSource> buttonClickAudioSource;      // carries its own click clip
    Ref<AudioSource> backgroundMusicAudioSource;  // plays by its own settings; no cue uses it
    Ref<AudioSource> miscAudioSource;             // every event cue
    Ref<AudioSource> bowAudioSource;              // the bow cues

    void Awake() override;

    // ---- cues ----
    // Restarts the click source's own clip.
    void Play_ButtonClickSound();
    void Play_GunPurchased();
    void Play_LevelComplete();
    void Play_LevelFail();
    void Play_Alarm();
    void Play_EnemyKilled();
    void Play_BombDiffused();
    void Play_BombPlanted();
    void Play_DoorOpened();
    void Play_DoorNotOpened();
    void Play_TypingSound();
    void Play_CoinCounter();
    void Play_Medkit();
    void Play_Grenade();
    void Play_NoCash();
    void Play_WaveSound();
    void Play_30SecRemaining();
    void Play_ZombieAttack();
    void Play_ZombieDeath();
    // Sounds once per draw: the draw power changes many times while the bow is drawn.
    void Play_BowStretch();
    // Cuts the stretch short and plays the shot; the next draw sounds again.
    void Play_BowShot();

  private:
    void PlayMisc(const AudioClip& clip) const;
};

}  // namespace kage
