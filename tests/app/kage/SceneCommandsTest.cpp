/*
 * Checks the driver's load command by counting how often an object in the scene wakes. The
 * registered scene holds one WakeCounter, so each time the scene is built the shared count goes up
 * by one; an unchanged count means that nothing was loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/kage/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage {
namespace {

// Counts how often its object woke.
int& Wakes() {
    static int wakes = 0;
    return wakes;
}
class WakeCounter final : public Behaviour {
  public:
    void Awake() override { ++Wakes(); }
};

class SceneCommandsTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The count is shared by all tests, so it is zeroed before the load, whose wake then makes
        // it 1.
        Wakes() = 0;
        SceneManager::Register(
            "Menus", [](Scene& s) { GameObject::Create("marker", s).AddComponent<WakeCounter>(); });
        SceneManager::LoadScene("Menus");
        Runtime::Tick(0);
    }

    std::string Answer(std::string_view line) {
        auto answer = driver_.Execute(line);
        return answer ? answer->Line() : "(none)";
    }

    Driver driver_{DriverContext("/tmp/kage-data", [](platform::NetworkReachability) {})};
};

TEST_F(SceneCommandsTest, LoadStartsTheSceneShownNowAfresh) {
    ASSERT_EQ(Wakes(), 1);
    // Naming the scene already shown must rebuild it and not be skipped, hence the second wake.
    EXPECT_EQ(Answer("load Menus"), "ok");
    EXPECT_EQ(Wakes(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menus");
}

TEST_F(SceneCommandsTest, AnUnregisteredSceneIsRefused) {
    EXPECT_EQ(Answer("load Armory"), "error: no scene \"Armory\" is registered");
    // The refusal comes before anything is torn down or rebuilt.
    EXPECT_EQ(Wakes(), 1);
}

}  // namespace
}  // namespace kage
