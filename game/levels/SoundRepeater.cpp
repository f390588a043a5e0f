/*
 * Waits for the game-start event, then runs a coroutine that plays the opening sound and loops
 * over random clips. Listening lasts from OnEnable to OnDisable, which removes the listener by its
 * token.
 */
#include "game/levels/SoundRepeater.h"

#include "engine/core/Random.h"
#include "game/missions/HudMenuManager.h"

namespace kage {

void SoundRepeater::OnEnable() {
    gameStart_ = HudMenuManager::onGameStart.Add([self = Ref<SoundRepeater>(*this)] {
        if (self) self->GameStarted();
    });
}

void SoundRepeater::OnDisable() {
    HudMenuManager::onGameStart.Remove(gameStart_);
}

void SoundRepeater::GameStarted() {
    StartCoroutine(DelayStart());
}

void SoundRepeater::PlayClip(const AudioClip& clip) {
    if (!audioSource) return;
    audioSource->clip = clip;
    audioSource->Play();
}

// The upper bound of Range is exclusive, so the draw is a valid index; an empty list plays
// nothing.
void SoundRepeater::StartSound() {
    if (audioClips.empty()) return;
    PlayClip(
        audioClips[static_cast<size_t>(Random::Range(0, static_cast<int>(audioClips.size())))]);
}

Routine SoundRepeater::DelayStart() {
    co_await WaitForSeconds(kStartDelay);
    PlayClip(mainModeSound);
    // Drawn once before the loop: delayTime 3 with a draw of 2 gives 5 seconds between all clips.
    // With startTime 0 the first clip replaces mainModeSound at once.
    const float interval = delayTime + static_cast<float>(Random::Range(0, 3));
    if (startTime > 0) co_await WaitForSeconds(startTime);
    for (;;) {
        StartSound();
        co_await WaitForSeconds(interval);
    }
}

}  // namespace kage
