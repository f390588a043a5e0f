/*
 * Checks that an Event's listener list can change while Invoke is walking it. Listeners remove
 * themselves, remove a later one, or add a new one from inside a call, and counters or a call log
 * show who ran in which Invoke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace kage {
namespace {

TEST(EventTest, ListenerRemovingItselfDuringInvokeIsCalledOnceAndOthersStillRun) {
    Event<int> event;
    std::vector<std::string> calls;
    // The lambda captures the token by reference, because its value is known only after Add
    // returns.
    ListenerToken self = 0;
    self = event.Add([&](int v) {
        calls.push_back("self " + std::to_string(v));
        event.Remove(self);
    });
    event.Add([&](int v) { calls.push_back("other " + std::to_string(v)); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self 1", "other 1", "other 2"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ListenerRemovedByAnEarlierOneInTheSameInvokeIsNotCalled) {
    Event<> event;
    int second = 0;
    ListenerToken secondToken = 0;
    event.Add([&] { event.Remove(secondToken); });
    // The first listener reads this token when invoked, by which time it is assigned.
    secondToken = event.Add([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(second, 0);
}

TEST(EventTest, ListenerAddedDuringInvokeRunsFromTheNextInvoke) {
    Event<> event;
    int added = 0;
    event.Add([&] { event.Add([&] { ++added; }); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(EventTest, RemoveAllAndUnknownTokens) {
    Event<> event;
    int n = 0;
    event.Add([&] { ++n; });
    // Removing a token that was never handed out leaves the existing listener in place.
    event.Remove(12345);
    EXPECT_TRUE(event.HasListeners());
    event.RemoveAll();
    event.Invoke();
    EXPECT_FALSE(event.HasListeners());
    EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace kage
