#pragma once
// A capture banner (tagged "Flag"). Its children mark its state: child 0 the banner once
// taken, child 1 the enemy's banner, child 3 the beacon of a banner still to take. In mission
// 3 taking a banner clears its tag, and the last one wins when no enemy is left; in mission
// 19 every banner keeps its tag and any banner wins once the fortress is quiet, if it holds
// exactly eleven. A banner is taken once (its LevelFlag goes); elsewhere it only sounds.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class LevelFlag : public Behaviour {
  public:
    static constexpr int kBannerMission = 3;
    static constexpr int kFortressMission = 19;
    static constexpr int kFortressBanners = 11;
    static constexpr float kVictoryDelay = 3;
    static constexpr int kTakenMark = 0, kEnemyMark = 1, kBeacon = 3;

    Ref<AudioSource> audioSource;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

  private:
    void Mark(int child, bool shown);
    // Whether no registered enemy is left.
    [[nodiscard]] static bool Quiet();
    static void LogFlagCount();
    void Taken();
};

}  // namespace kage
