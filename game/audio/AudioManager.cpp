/*
 * Plays the game's cues through a single manager that outlives scene changes. Awake settles which
 * manager is kept, and callers reach it through instance. Most cues go through PlayMisc to one
 * shared source, while button clicks and the bow have their own. The bow cues work as a pair: a
 * stretch sets bowCheck and a shot clears it.
 */
#include "game/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace kage {

void AudioManager::Awake() {
    // The comparison with this lets the manager that already holds instance pass through rather
    // than destroy itself.
    if (instance && instance.get() != this) {
        Destroy(gameObject());
        // Leaving here keeps the duplicate from taking over instance or being marked to survive
        // scene loads.
        return;
    }
    instance = this;
    SceneManager::DontDestroyOnLoad(gameObject());
}

// Without a source the cue is silently dropped, so the event cues need no check of their own.
void AudioManager::PlayMisc(const AudioClip& clip) const {
    if (AudioSource* source = miscAudioSource.get()) source->PlayOneShot(clip);
}

void AudioManager::Play_ButtonClickSound() {
    if (AudioSource* source = buttonClickAudioSource.get()) source->Play();
}

void AudioManager::Play_GunPurchased() {
    PlayMisc(gunPurchasedSound);
}
void AudioManager::Play_LevelComplete() {
    PlayMisc(levelCompleteSound);
}
void AudioManager::Play_LevelFail() {
    PlayMisc(levelFailSound);
}
void AudioManager::Play_Alarm() {
    PlayMisc(alarmSound);
}
void AudioManager::Play_EnemyKilled() {
    PlayMisc(enemyKilledSound);
}
void AudioManager::Play_BombDiffused() {
    PlayMisc(bombDiffusedSound);
}
void AudioManager::Play_BombPlanted() {
    PlayMisc(bombPlantedSound);
}
void AudioManager::Play_DoorOpened() {
    PlayMisc(doorOpenSound);
}
void AudioManager::Play_DoorNotOpened() {
    PlayMisc(doorNotOpenSound);
}
void AudioManager::Play_TypingSound() {
    PlayMisc(typingSound);
}
void AudioManager::Play_CoinCounter() {
    PlayMisc(coinCounter);
}
void AudioManager::Play_Medkit() {
    PlayMisc(medkitSound);
}
void AudioManager::Play_Grenade() {
    PlayMisc(grenadeSound);
}
void AudioManager::Play_NoCash() {
    PlayMisc(noCashSound);
}
void AudioManager::Play_WaveSound() {
    PlayMisc(nextWaveSound);
}
void AudioManager::Play_30SecRemaining() {
    PlayMisc(timeRemaining30);
}
void AudioManager::Play_ZombieAttack() {
    PlayMisc(zombieAttack);
}
void AudioManager::Play_ZombieDeath() {
    PlayMisc(zombieDeath);
}

// Calling this on every change of draw power is fine: three calls and then a shot give one stretch
// and one shot. The flag is set even when there is no source.
void AudioManager::Play_BowStretch() {
    if (bowCheck) return;
    bowCheck = true;
    if (AudioSource* source = bowAudioSource.get()) source->PlayOneShot(bowStretch);
}

void AudioManager::Play_BowShot() {
    // Cleared before the source check, so a missing source cannot leave the flag set.
    bowCheck = false;
    AudioSource* source = bowAudioSource.get();
    if (source == nullptr) return;
    // The stop must come before the shot, since both use this source and a later stop would
    // silence the shot as well.
    source->Stop();
    source->PlayOneShot(bowShot);
}

}  // namespace kage
