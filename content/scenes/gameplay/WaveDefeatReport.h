#pragma once
// On the defeat panel of the defend-the-base scene: when the base falls, the panel's two
// authored lines tell the wave the player reached and the intruders killed
// (DefendBaseManager's waveCounter and enemiesKilledCounter), in the player's language where
// the language database has the words, and a hero still standing reads that the gate fell
// instead of the authored "YOU HAVE FALLEN". With no wave manager awake (team battle in the
// same scene) the lines keep what the scene authored.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {
class TweenText;
}

namespace kage::content {

class WaveDefeatReport final : public Behaviour {
  public:
    static constexpr const char* kGateFallen = "THE GATE HAS FALLEN";

    Ref<TweenText> waveLine;
    Ref<TweenText> killsLine;
    Ref<TweenText> reasonLine;

    void OnEnable() override;
};

}  // namespace kage::content
