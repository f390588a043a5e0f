/*
 * Checks when scenes and templates come to life: loading over time, holding back activation, and
 * waking objects only after they are built. The fixture registers a scene that takes one second to
 * load and holds one Awoken, whose counter and recorded setting show whether and when Awake ran.
 * Tests then move the clock with Seconds and Frames and look at the operation.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

using testing::EngineTest;

// The counter is shared by all instances, so SetUp must zero it before each test. A seenInAwake of
// -1 means that Awake has not run.
class Awoken : public Behaviour {
public:
    static inline int count = 0;
    int setting = 0;
    int seenInAwake = -1;
    void Awake() override {
        ++count;
        seenInAwake = setting;
    }
};

class SceneLoadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Awoken::count = 0;
        SceneManager::Register("Slow", [](Scene& s) { GameObject::Create("marker", s).AddComponent<Awoken>(); }, 1.0f);
    }
};

TEST_F(SceneLoadTest, HeldActivationStopsProgressAtPointNineUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("Slow");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    Seconds(0.5f);
    EXPECT_GT(op->progress(), 0.3f);
    EXPECT_LT(op->progress(), 0.9f);
    // Far longer than the one-second load, so only the hold can keep progress at 0.9.
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Awoken::count, 0) << "a held scene does not wake";
    EXPECT_NE(SceneManager::GetActiveScene().name(), "Slow");

    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Slow");
    EXPECT_EQ(Awoken::count, 1);
}

TEST_F(SceneLoadTest, LoadingGoesOnInRealTimeWhileTheGameIsFrozen) {
    auto op = SceneManager::LoadSceneAsync("Slow");
    Time::timeScale = 0.0f;
    // Just over the load time, with game time standing still.
    Seconds(1.1f);
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneLoadTest, UnregisteredSceneLogsOneErrorAndGivesNoOperation) {
    Debug::ClearRecent();
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    auto lines = Debug::Recent(10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find("Nowhere"), std::string::npos);
}

TEST_F(SceneLoadTest, InstantiatedTemplateWakesOnlyOnceItsBuilderHasFinished) {
    Templates::Register("Configured", [](GameObject& root) {
        auto& a = root.AddComponent<Awoken>();
        // Set after AddComponent, so an Awake run from inside that call would have seen 0.
        a.setting = 7;
        root.CreateChild("part");
    });
    GameObject* made = Instantiate("Configured", {1, 2, 3});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Awoken>()->seenInAwake, 7);
    EXPECT_EQ(made->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_NE(made->transform().Find("part"), nullptr);
    EXPECT_EQ(Instantiate("Missing"), nullptr);
}

}  // namespace
}  // namespace kage
