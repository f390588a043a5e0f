/*
 * Runs the ad manager's periodic connectivity check against a network state that the tests switch
 * by hand. The listener is added before a test makes its manager, so even the first report lands
 * in `changes` with its game time. Tests then step frames and count or time the entries. The last
 * two cover the direct query and which manager survives a second one and a scene load.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/game/store/AdsFixture.h"

namespace kage {
namespace {

using platform::NetworkReachability;
// Slack for the time bounds, since SecondsUntilChange moves in whole frames and can end just past
// an interval.
constexpr double kFrame = 1.0 / 60;

class ConnectivityMonitorTest : public testing::AdsTest {
  protected:
    std::vector<std::pair<double, bool>> changes;  // game time, new state
    ListenerToken listener = 0;

    void SetUp() override {
        AdsTest::SetUp();
        listener = AdsManager::OnInternetStatusChanged.Add(
            [this](bool online) { changes.emplace_back(Time::time, online); });
    }
    void TearDown() override {
        // The event belongs to the class and the listener captures this fixture, so leaving it
        // registered would let a later report write into a destroyed object.
        AdsManager::OnInternetStatusChanged.Remove(listener);
        AdsTest::TearDown();
    }
    // Runs frames until a change is reported or `limit` game seconds pass; the seconds it took.
    double SecondsUntilChange(double limit) {
        // Entries already recorded don't end the wait. With no change the result is at least
        // `limit`, which breaks the callers' bounds. Game time must be running, because the limit
        // is measured with it.
        const size_t before = changes.size();
        const double start = Time::time;
        while (changes.size() == before && Time::time - start < limit) Frames(1);
        return Time::time - start;
    }
};

TEST_F(ConnectivityMonitorTest, TheFirstCheckOnAConnectedDeviceReportsTrueOnce) {
    MakeAdsManager();
    // 4.9 seconds and then 5.1 in total bracket the default interval of 5.
    Seconds(4.9f);
    EXPECT_TRUE(changes.empty()) << "the first check waits one interval";
    Seconds(0.2f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].second);
    Seconds(30);
    EXPECT_EQ(changes.size(), 1u) << "an unchanged state is not reported again";
    EXPECT_EQ(CountLines("Mode Changed"), 1);
}

TEST_F(ConnectivityMonitorTest, EachChangeIsNoticedWithinOneIntervalAndCarrierCountsAsConnected) {
    MakeAdsManager([](AdsManager& ads) { ads.checkInterval = 2; });
    EXPECT_LE(SecondsUntilChange(10), 2.1);

    // Going from one connected kind to another leaves the reported bool true, so about five checks
    // in 10 seconds add no entry.
    network->Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    Seconds(10);
    EXPECT_EQ(changes.size(), 1u);

    Seconds(0.7f);  // somewhere inside an interval
    network->Set(NetworkReachability::NotReachable);
    EXPECT_LE(SecondsUntilChange(10), 2.0 + kFrame);
    network->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_LE(SecondsUntilChange(10), 2.0 + kFrame);

    ASSERT_EQ(changes.size(), 3u);
    EXPECT_FALSE(changes[1].second);
    EXPECT_TRUE(changes[2].second);
    EXPECT_EQ(CountLines("Mode Changed"), 3);
}

TEST_F(ConnectivityMonitorTest, NoCheckRunsWhileGameTimeIsFrozen) {
    MakeAdsManager();
    Seconds(5.1f);
    ASSERT_EQ(changes.size(), 1u);

    Time::timeScale = 0;
    network->Set(NetworkReachability::NotReachable);
    Seconds(60);
    EXPECT_EQ(changes.size(), 1u);

    // The first check came at about 5 seconds and the freeze at 5.1, so less than one interval is
    // left when time resumes.
    Time::timeScale = 1;
    EXPECT_LE(SecondsUntilChange(10), 5.0 + kFrame);
    EXPECT_FALSE(changes.back().second);
}

TEST_F(ConnectivityMonitorTest, IsInternetAvailableAnswersBeforeItReturns) {
    AdsManager& ads = MakeAdsManager();
    const std::vector<std::pair<NetworkReachability, bool>> cases = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {NetworkReachability::NotReachable, false},
    };
    for (auto [reachability, expected] : cases) {
        network->Set(reachability);
        std::vector<bool> answers;
        ads.IsInternetAvailable([&](bool online) { answers.push_back(online); });
        // No frame runs between the call and this comparison, so an answer that came later would
        // leave `answers` empty.
        EXPECT_EQ(answers, std::vector<bool>{expected}) << platform::ReachabilityName(reachability);
    }
}

TEST_F(ConnectivityMonitorTest, TheFirstManagerWinsAndKeepsMonitoringAcrossSceneLoads) {
    AdsManager& first = MakeAdsManager();
    Frames(1);
    GameObject& secondObject = MakeAdsManager().gameObject();
    // The Ref is taken while the object still exists, and it turns false once the object is
    // destroyed.
    Ref<GameObject> second(secondObject);
    EXPECT_EQ(AdsManager::Instance.get(), &first);
    Frames(1);
    EXPECT_FALSE(second) << "a later manager destroys its own object at once";

    SceneManager::Register("Menus", [](Scene&) {});
    SceneManager::LoadScene("Menus");
    Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Menus");
    ASSERT_TRUE(AdsManager::Instance);
    EXPECT_EQ(AdsManager::Instance->gameObject().scene(), &SceneManager::PersistentScene());

    Seconds(5);
    EXPECT_EQ(changes.size(), 1u) << "one monitor, still running";
}

}  // namespace
}  // namespace kage
