/*
 * Checks the static Input state from two sides: axis values across frames, and key events on their
 * way to listeners. An axis reads as its set value plus the frame's deltas unless a hold overrides
 * it, and EndFrame moves both deltas and holds on. Posted events queue until DispatchEvents
 * delivers them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Input.h"

namespace kage {
namespace {

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, ASetValueStaysADeltaLastsAFrameAndAHoldWinsWhileItLasts) {
    Input::SetAxis("Horizontal", 0.5f);
    Input::AddAxisDelta("Horizontal", 0.25f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.75f);
    Input::EndFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);

    // A hold of 2 covers the reads before and after the first EndFrame; the second EndFrame ends
    // it.
    Input::HoldAxis("Horizontal", -1, 2);
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    Input::EndFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    Input::EndFrame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f) << "the set value is back once the hold is over";
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputTest, EventsReachListenersInOrderAtDispatchOnly) {
    std::vector<KeyCode> seen;
    auto token = Input::onEvent.Add([&](const InputEvent& event) {
        seen.push_back(event.key);
        if (event.key == KeyCode::A) {  // one posted while dispatching waits for the next
            InputEvent later;
            later.key = KeyCode::C;
            Input::Post(later);
        }
    });
    InputEvent event;
    event.key = KeyCode::A;
    Input::Post(event);
    // Changing the same object is fine because the earlier Post kept its own copy: A still arrives
    // first.
    event.key = KeyCode::B;
    Input::Post(event);
    EXPECT_TRUE(seen.empty());
    Input::DispatchEvents();
    EXPECT_EQ(seen, (std::vector<KeyCode>{KeyCode::A, KeyCode::B}));
    Input::DispatchEvents();
    EXPECT_EQ(seen, (std::vector<KeyCode>{KeyCode::A, KeyCode::B, KeyCode::C}));
    Input::onEvent.Remove(token);
}

}  // namespace
}  // namespace kage
