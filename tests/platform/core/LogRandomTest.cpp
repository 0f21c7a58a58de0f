/*
 * Covers the log's hooks and the random number source. The log tests put a recording hook on the
 * process-wide log and reset it before and after each test, so nothing carries over. One test logs
 * from a worker thread and needs an engine frame before the hook hears of it. The random tests fix
 * the bounds of the draws and check that a seed repeats its sequence.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

struct Seen {
    std::string text;
    std::string trace;
    LogType type;
};

class LogTest : public ::testing::Test {
protected:
    // The reset has to come before the hook is added, so that the test starts from a log in its
    // default state.
    void SetUp() override {
        Log::ResetForTests();
        hook = Log::AddHook([this](const std::string& t, const std::string& s, LogType ty) {
            seen.push_back({t, s, ty});
        });
    }
    void TearDown() override { Log::ResetForTests(); }
    std::vector<Seen> seen;
    int hook = 0;
};

TEST_F(LogTest, HooksGetTextTypeAndATraceForErrors) {
    Log::Info("hello");
    Log::Error("broken");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, LogType::Log);
    EXPECT_TRUE(seen[0].trace.empty());
    EXPECT_EQ(seen[1].text, "broken");
    EXPECT_EQ(seen[1].type, LogType::Error);
    EXPECT_FALSE(seen[1].trace.empty());
}

TEST_F(LogTest, SwitchSilencesEverythingAndRemovedHooksHearNothing) {
    Log::SetEnabled(false);
    Log::Error("quiet");
    // Switched on again so that the warning below tests the removed hook and not the switch.
    Log::SetEnabled(true);
    Log::RemoveHook(hook);
    Log::Warning("gone");
    EXPECT_TRUE(seen.empty());
}

TEST_F(LogTest, OtherThreadsReachHooksOnTheMainThreadNextFrame) {
    Engine engine;
    std::thread::id hookThread;
    Log::AddHook([&](const std::string&, const std::string&, LogType) { hookThread = std::this_thread::get_id(); });
    std::thread worker([] { Log::Error("from a worker"); });
    // The worker has finished here, so the empty list that follows is not a matter of timing: the
    // message is waiting for the next frame.
    worker.join();
    EXPECT_TRUE(seen.empty());
    engine.Frame(1 / 60.f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "from a worker");
    EXPECT_EQ(hookThread, std::this_thread::get_id());
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundFloatDrawsIncludeBoth) {
    Random::InitState(42);
    std::set<int> ints;
    for (int i = 0; i < 2000; ++i) ints.insert(Random::Range(8, 12));
    // 2000 draws over four values make a missing one practically impossible, so the set shows both
    // that 8 and 11 occur and that 12 does not.
    EXPECT_EQ(ints, (std::set<int>{8, 9, 10, 11}));
    // An empty or reversed range is no error; it returns the first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
}

TEST(RandomTest, OneSeedGivesOneSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(7);
    auto a = draw();
    Random::InitState(7);
    EXPECT_EQ(draw(), a);
    Random::InitState(8);
    // Twenty draws out of 1000 values make an equal sequence by chance negligible.
    EXPECT_NE(draw(), a);
}

}  // namespace
