#pragma once
// The ambient sound of a mission: 1.5 s after play starts it plays `mainModeSound`, then from
// `startTime` seconds on a clip drawn from `audioClips` every `delayTime` + r seconds, r drawn
// once from 0, 1 and 2. Each clip cuts off what the source was playing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace kage {

class SoundRepeater : public Behaviour {
  public:
    static constexpr float kStartDelay = 1.5f;

    Ref<AudioSource> audioSource;
    float startTime = 0;
    float delayTime = 3;
    AudioClip mainModeSound;
    std::vector<AudioClip> audioClips;  // at least one

    void OnEnable() override;
    void OnDisable() override;
    void GameStarted();

  private:
    Routine DelayStart();
    void PlayClip(const AudioClip& clip);
    void StartSound();
    ListenerToken gameStart_ = 0;
};

}  // namespace kage
