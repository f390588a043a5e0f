/*
 * Moves the mission clock through driver commands and checks that play goes on from the new value.
 * Briefed builds a mission whose levels share one mode and time and stops short of play; the test
 * then starts the game through the hud, sends the command and lets time pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/kage/Driver.h"
#include "game/profile/Constants.h"
#include "tests/game/missions/MissionFixture.h"

namespace kage {
namespace {

class MissionCommandsTest : public testing::MissionTest {
  protected:
    std::string Answer(std::string_view line) {
        auto answer = driver_.Execute(line);
        return answer ? answer->Line() : "(none)";
    }
    void Briefed(LevelMode mode, float limit) {
        // The levels are changed inside Build's callback, before the frames below run.
        Build(1, 0, [&](std::vector<LevelManager*>& l) {
            for (LevelManager* level : l) {
                level->levelMode = mode;
                level->time = limit;
            }
        });
        Frames(3);
    }

    Driver driver_{DriverContext("/tmp/kage-data", [](platform::NetworkReachability) {})};
};

TEST_F(MissionCommandsTest, MovingATimedClockLetsItRunOutAsItWouldInPlay) {
    Briefed(LevelMode::Timed, 180);
    EXPECT_EQ(Answer("mission clock 2"), "error: no mission clock is running") << "not before play";
    hud->OnClick_StartGame();
    Frames(2);
    EXPECT_EQ(Answer("mission clock 1"), "ok");
    EXPECT_FLOAT_EQ(hud->timeMenu->tempTime, 1);
    // With 1 s left, 0.9 s must not end the mission, and 0.2 s more, 1.1 s in all, must.
    Seconds(0.9f);
    EXPECT_FALSE(Constants::isTimeOver);
    Seconds(0.2f);
    EXPECT_TRUE(Constants::isTimeOver);
    EXPECT_TRUE(hud->gameOverMenu->activeSelf());
}

TEST_F(MissionCommandsTest, AnUnlimitedClockShowsTheTimeGoneByFromTheNewValue) {
    Briefed(LevelMode::Unlimited, 59);
    hud->OnClick_StartGame();
    EXPECT_EQ(Answer("mission clock 600"), "ok");
    Seconds(1);
    // This clock counts up: 600 and one second make 601, and the level's time of 59 does not stop
    // it. The tolerance allows for the length of a frame.
    EXPECT_NEAR(hud->timeMenu->tempTime, 601, 0.05);
    EXPECT_EQ(Answer("mission clock -1"), "error: SECONDS must be from 0 to 86400");
}

}  // namespace
}  // namespace kage
