/*
 * Checks the analytics front end against a backend that only records calls. The tests call through
 * the current service and then read the records back in order, or filtered by kind of call. The
 * recording backend is shared by the whole process, so the fixture empties it around its tests and
 * puts it back as the current service.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/storage/LogCapture.h"

namespace platform {
namespace {

// The second value starts with the same four characters as the other one used below, so a single
// search finds either of them in logs and records.
const AnalyticsSettings kSettings{"game-key-1", "k9Zq-private"};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Recording().Reset(); }
    void TearDown() override {
        // Null selects the recording backend again, whichever service a test had put in.
        Analytics::Set(nullptr);
        Analytics::Recording().Reset();
    }
    RecordingAnalyticsService& rec = Analytics::Recording();
};

TEST_F(AnalyticsTest, GetDefaultsToTheRecordingBackendAndCanBeReplaced) {
    EXPECT_EQ(&Analytics::Get(), &rec);
    RecordingAnalyticsService other;
    // The service is passed by address and lives on this stack frame, so it must be replaced
    // before the test returns.
    Analytics::Set(&other);
    Analytics::Get().DesignEvent("x");
    EXPECT_EQ(other.records().size(), 1u);
    EXPECT_TRUE(rec.records().empty());
    Analytics::Set(nullptr);
    EXPECT_EQ(&Analytics::Get(), &rec);
}

TEST_F(AnalyticsTest, RecordsCallsInOrderWithTheirFields) {
    AnalyticsService& a = Analytics::Get();
    a.DesignEvent("early");
    a.Initialize(kSettings);
    a.StartSession();
    a.DesignEvent("Wi-Fi");
    a.DesignEvent("Playtime", 125.f);
    a.AdEvent(AdAction::FailedShow, AdType::RewardedVideo, "admob", "Revive");
    a.EndSession();

    const auto r = rec.records();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].call, AnalyticsCall::DesignEvent);
    // A call made before Initialize is still recorded, marked as not initialised.
    EXPECT_FALSE(r[0].initialized);
    EXPECT_EQ(r[1].call, AnalyticsCall::Initialize);
    EXPECT_EQ(r[1].name, "game-key-1");
    EXPECT_EQ(r[2].call, AnalyticsCall::StartSession);
    EXPECT_TRUE(r[2].initialized);
    EXPECT_EQ(r[3].name, "Wi-Fi");
    // An event without a number has an empty value, which differs from an event with the value 0.
    EXPECT_FALSE(r[3].value.has_value());
    EXPECT_EQ(r[4].value, 125.f);
    EXPECT_EQ(r[5].adAction, AdAction::FailedShow);
    EXPECT_EQ(r[5].adType, AdType::RewardedVideo);
    EXPECT_EQ(r[5].network, "admob");
    EXPECT_EQ(r[5].placement, "Revive");
    EXPECT_EQ(r[6].call, AnalyticsCall::EndSession);
    EXPECT_FALSE(rec.sessionOpen());
    EXPECT_EQ(rec.RecordsOf(AnalyticsCall::DesignEvent).size(), 3u);
}

TEST_F(AnalyticsTest, InitialisationNeedsBothKeysAndNeverShowsTheSecret) {
    storage_test::LogCapture log;
    std::vector<std::string> lines;
    // The hook writes to a local vector by reference, so it has to be removed before that vector
    // goes away.
    int hook = Log::AddHook([&](const std::string& text, const std::string&, LogType) { lines.push_back(text); });

    rec.Initialize({"game-key-1", ""});
    EXPECT_FALSE(rec.isInitialized());
    // Missing keys are an unconfigured option, said plainly, not an error.
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Warnings().empty());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("not initialised"), std::string::npos);
    // Every start-up step initialises; the unconfigured keys are one line.
    const size_t said = lines.size();
    rec.Initialize({"", ""});
    rec.Initialize({"game-key-1", ""});
    EXPECT_EQ(lines.size(), said);
    rec.Initialize(kSettings);
    rec.Initialize({"other", "k9Zq-other"});  // a second start-up step; the first one counts
    EXPECT_TRUE(rec.isInitialized());
    Log::RemoveHook(hook);

    // Refused and repeated calls are recorded too: three with missing keys, the one that counts,
    // and the later one make five.
    EXPECT_EQ(rec.RecordsOf(AnalyticsCall::Initialize).size(), 5u);
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("k9Zq"), std::string::npos) << line;
    }
    for (const auto& r : rec.records()) {
        EXPECT_EQ(r.name.find("k9Zq"), std::string::npos);
    }
}

TEST_F(AnalyticsTest, AdEventsFromOtherThreadsAreAllKept) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            // kEach is a constant whose value alone is read, so the lambda needs no capture.
            for (int i = 0; i < kEach; ++i) Analytics::Get().AdEvent(AdAction::Show, AdType::Banner, "admob", "Banner");
        });
    }
    // All threads must have finished before the count is read: 4 x 200 = 800 records, with none
    // lost to a race.
    for (auto& t : threads) t.join();
    EXPECT_EQ(rec.RecordsOf(AnalyticsCall::AdEvent).size(), static_cast<size_t>(kThreads * kEach));
}

TEST(AnalyticsNames, ActionsAndTypesHaveTheirTexts) {
    // Compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(AdActionName(AdAction::FailedShow), "FailedShow");
    EXPECT_STREQ(AdTypeName(AdType::RewardedVideo), "RewardedVideo");
}

}  // namespace
}  // namespace platform
