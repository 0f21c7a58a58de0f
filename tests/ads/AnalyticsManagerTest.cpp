/*
 * Checks how the analytics manager turns the life of the app into recorded calls: events at start,
 * playtime and a session end on pause or quit, and a new session on return. The fixture pins the
 * device clock, and each test adds the component to a fresh game object and drives the engine
 * through frames, pauses and quits. Results are read back from the analytics recording, filtered
 * by the kind of call.
 */
#include <gtest/gtest.h>

#include "ads/ZorbAnalyticsManager.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"

namespace game {
namespace {

using platform::AnalyticsCall;
using test::GameTest;

class AnalyticsManagerTest : public GameTest {
protected:
    AnalyticsManagerTest() { platform::DeviceInfo::SetLocalSecondsSinceEpoch(1'767'225'600LL); }
    // The clock and the reachability are set through static calls and do not go away with the
    // engine, so they are put back here for the next test in the process.
    ~AnalyticsManagerTest() override {
        platform::DeviceInfo::SetLocalSecondsSinceEpoch(std::nullopt);
        platform::DeviceInfo::SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    Zorb::ZorbAnalyticsManager* Make(const char* name = "analytics") {
        return platform::GameObject::Create(name)->AddComponent<Zorb::ZorbAnalyticsManager>();
    }
    static std::vector<platform::AnalyticsRecord> Calls(AnalyticsCall call) {
        return platform::Analytics::Recording().RecordsOf(call);
    }
    static std::vector<float> Playtimes() {
        std::vector<float> out;
        for (const auto& r : Calls(AnalyticsCall::DesignEvent)) {
            // The name is tested before the value is read, because some design events, such as the
            // network kind, carry no value.
            if (r.name == "Playtime") out.push_back(*r.value);
        }
        return out;
    }
};

TEST_F(AnalyticsManagerTest, StartReportsNetworkKindAndTimeStamp) {
    struct Case {
        platform::NetworkReachability reach;
        const char* name;
    };
    const Case cases[] = {{platform::NetworkReachability::NotReachable, "NoInternet"},
                          {platform::NetworkReachability::ReachableViaCarrierDataNetwork, "CellularData"},
                          {platform::NetworkReachability::ReachableViaLocalAreaNetwork, "Wi-Fi"}};
    for (const Case& c : cases) {
        // Emptied for each case so that the count of two events below covers this manager alone.
        platform::Analytics::Recording().Reset();
        platform::DeviceInfo::SetInternetReachability(c.reach);
        auto* m = Make();
        Step();
        auto events = Calls(AnalyticsCall::DesignEvent);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].name, c.name);
        EXPECT_FALSE(events[0].value.has_value());
        EXPECT_EQ(events[1].name, "TimeStamp");
        // The event value is a float. Floats of this size are 128 apart, and 1767225600 is a
        // multiple of 128, so the cast loses nothing here.
        EXPECT_EQ(*events[1].value, static_cast<float>(1'767'225'600LL));
        // The old manager has to go before the next case, or the new one would be a second manager
        // and remove itself.
        platform::DestroyImmediate(m->gameObject());
    }
    EXPECT_TRUE(Logged(platform::LogType::Log, "当前时间戳: 1767225600"));
}

TEST_F(AnalyticsManagerTest, BackgroundThenQuitSendsPlaytimeAndEndsTheSessionOnce) {
    Make();
    engine->RunFor(125.7f, 0.1f);
    engine->SetApplicationPaused(true);
    // 125.7 seconds played are expected as 125: the fraction is cut off, not rounded.
    EXPECT_EQ(Playtimes(), (std::vector<float>{125.f}));
    EXPECT_EQ(Calls(AnalyticsCall::EndSession).size(), 1u);
    engine->NotifyQuit();
    EXPECT_EQ(Playtimes().size(), 1u);
    EXPECT_EQ(Calls(AnalyticsCall::EndSession).size(), 1u);
}

TEST_F(AnalyticsManagerTest, ReturningStartsANewSessionAndQuitClosesIt) {
    Make();
    engine->SetApplicationPaused(true);
    engine->SetApplicationPaused(false);
    EXPECT_EQ(Calls(AnalyticsCall::StartSession).size(), 2u);
    EXPECT_TRUE(platform::Analytics::Recording().sessionOpen());
    engine->NotifyQuit();
    // One playtime comes from the pause and one from the quit, since the return opened a session
    // that the quit has to close.
    EXPECT_EQ(Playtimes().size(), 2u);
    EXPECT_FALSE(platform::Analytics::Recording().sessionOpen());
}

TEST_F(AnalyticsManagerTest, ASecondManagerRemovesItself) {
    auto* first = Make("first");
    Make("second");
    Step();
    EXPECT_EQ(engine->FindObjectsOfType<Zorb::ZorbAnalyticsManager>(true).size(), 1u);
    EXPECT_EQ(Zorb::ZorbAnalyticsManager::instance.get(), first);
    EXPECT_EQ(Calls(AnalyticsCall::StartSession).size(), 1u);
    // The pause must reach a single manager; a leftover second one would send another playtime.
    engine->SetApplicationPaused(true);
    EXPECT_EQ(Playtimes().size(), 1u);
}

}  // namespace
}  // namespace game
