/*
 * Checks that a wave enemy with two separate healths dies exactly once, whichever health gives out
 * first. The fixture puts a HealthController, a DamageManager and a DeathHandler on one object
 * with a hit body as its child; each test ends one side and looks at the other. The shared
 * SoundLog and a counter on onDead reveal a repeated death, so the log is cleared before each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/combat/DamageManager.h"
#include "game/combat/HitBody.h"
#include "game/combat/DeathHandler.h"
#include "packages/character/HealthController.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

class WaveEnemyDeathTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        SoundLog::Clear();
        GameObject& cues = GameObject::Create("AudioManager");
        cues.SetActive(false);
        auto& audio = cues.AddComponent<AudioManager>();
        audio.zombieDeath = AudioClip{"zombieDeath", 1.0f};
        audio.miscAudioSource = cues.CreateChild("miscAudioSource").AddComponent<AudioSource>();
        cues.SetActive(true);

        // A zombie's two healths as its template gives them: 120 for blades, 200 for arrows.
        GameObject& o = GameObject::Create("zombie");
        o.SetActive(false);
        fighter = &o.AddComponent<HealthController>();
        fighter->maxHealth = 120;
        wave = &o.AddComponent<DamageManager>();
        wave->maxHealth = 200;
        body = &o.CreateChild("hitBody").AddComponent<HitBody>();
        body->suffix = 1;
        o.AddComponent<DeathHandler>().kind = DeathHandler::Kind::Enemy;
        // Counting the events, not just reading isDead, shows a second death as 2.
        fighter->onDead.Add([this](GameObject&) { ++fighterDeaths; });
        o.SetActive(true);
        Frames(1);
    }

    HealthController* fighter = nullptr;
    DamageManager* wave = nullptr;
    HitBody* body = nullptr;
    int fighterDeaths = 0;
};

TEST_F(WaveEnemyDeathTest, ABladeThatFellsTheFighterEndsTheWaveEnemyOnce) {
    fighter->Kill();
    EXPECT_TRUE(wave->deadAnimation);
    EXPECT_LE(wave->currentHealth, 0);
    EXPECT_EQ(SoundLog::CountOf("zombieDeath"), 1);
    // The arrow that felled it still reaches its hit body afterwards: no second death cue.
    body->OnHit();
    Frames(2);
    EXPECT_EQ(SoundLog::CountOf("zombieDeath"), 1);
    EXPECT_EQ(fighterDeaths, 1);
}

TEST_F(WaveEnemyDeathTest, ArrowsThatEmptyTheWaveHealthFellTheFighterByTheNextFrame) {
    body->OnHit();
    Frames(1);
    EXPECT_FALSE(fighter->isDead()) << "100 of 200 taken";
    // Each hit takes 100, so this second one empties the 200. The wave side shows its death at
    // once, but the fighter's is only asked for a frame later, since the two need not fall in the
    // same step.
    body->OnHit();
    EXPECT_TRUE(wave->deadAnimation);
    Frames(1);
    EXPECT_TRUE(fighter->isDead());
    EXPECT_EQ(fighterDeaths, 1);
    EXPECT_EQ(SoundLog::CountOf("zombieDeath"), 1);
}

}  // namespace
}  // namespace kage::testing
