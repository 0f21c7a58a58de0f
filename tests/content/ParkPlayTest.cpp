// The park through the real scenes: a won level 1 whose passengers walk into
// the park, pass the gate, ride and pay; and a park resumed with a hundred
// visitors running ten minutes. Checkers are test objects hired at the queues.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bus_journey/Bus.h"
#include "bus_journey/JourneyAutoplay.h"
#include "bus_journey/JourneyState.h"
#include "content/Content.h"
#include "content/support/ParkWatch.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/GameLoading.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/BalloonGroupPannel.h"
#include "park/BalloonStore.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/ParkNames.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/services/ServiceStack.h"

namespace game {
namespace {

// Times are in game seconds. The resumed run of 600 splits into ten windows of 60.
struct ParkPlayLimits {
    static constexpr float kToMain = 20.f;
    static constexpr float kLevel = 120.f;
    static constexpr float kWalkIn = 30.f;
    static constexpr float kParkRun = 150.f;
    static constexpr float kResumedRun = 600.f;
    static constexpr float kWindow = 60.f;   // the queues move within every window
    static constexpr float kHeldMax = 90.f;  // no place holds the same visitor longer
    static constexpr int kResumed = 100;
};

// The constructor only registers content and leaves the scene to `PlayToMain`, so a test can first
// write the profile that the park is loaded from.
class ParkPlayTest : public test::GameTest {
protected:
    ParkPlayTest() {
        JourneyState::isHalted = false;
        content::RegisterAll();
    }
    ~ParkPlayTest() override {
        services.reset();  // before the engine it serves
        engine.reset();
        JourneyState::isHalted = false;
    }

    // With `bus` true it also waits for a bus to exist; a resumed park passes false and doesn't
    // need one. Returns false if "Main" isn't ready within 20 seconds.
    bool PlayToMain(bool bus) {
        platform::SceneManager::LoadScene(0);
        return RunUntil([&] {
            GameLoading* loader = engine->FindObjectOfType<GameLoading>(true);
            return platform::SceneManager::GetActiveScene()->name() == "Main" && loader && !loader->isLoading &&
                   !loader->loadingPage->activeSelf() && (!bus || Bus::Instance.get());
        }, ParkPlayLimits::kToMain);
    }
    Park* ThePark() const { return GAMEManager::Instance()->Park(); }
    // Looks up a facility by its index, not by its order in the scene, and includes inactive ones.
    // Returns null when none matches.
    FacilityPlay* Facility(int index) const {
        for (FacilityPlay* f : engine->FindObjectsOfType<FacilityPlay>(true)) {
            if (f->facilityIdx == index) return f;
        }
        return nullptr;
    }
    // A remaining price of 0 opens a queue. Queues 0 to `queues - 1` of each facility are opened,
    // and this is called before the scene loads.
    static void Unlock(std::initializer_list<int> facilities, int queues) {
        for (int f : facilities) {
            for (int q = 0; q < queues; ++q) NewProfile::Instance()->SetFacilityRemain(f, q, 0);
        }
    }
    // A test checker at each unlocked queue of these facilities, for good.
    void Hire(std::initializer_list<int> facilities) {
        for (int index : facilities) {
            FacilityPlay* f = Facility(index);
            // A failed ASSERT leaves only this helper, not the test that called it. The callers
            // compare `hired` with an exact number afterwards, which catches a hire cut short.
            ASSERT_NE(f, nullptr) << index;
            for (const auto& q : f->slotQuenes) {
                SlotTrigger* trigger = q->slot.get();
                // Queues that aren't open have no active trigger and get no checker, so `hired`
                // counts open queues only.
                if (!trigger || !trigger->gameObject()->activeSelf()) continue;
                platform::GameObject* checker = platform::GameObject::Create("Test checker");
                checker->SetTag(ParkNames::kStaffTag);
                trigger->HireStaff(checker);
                ++hired;
            }
        }
    }
    // Frames with the watch after each; stops early at a fault.
    void Watch(test::ParkWatch& watch, float seconds, const std::function<void()>& each = {}) {
        // The fraction of a frame is dropped. In the frame where the watch finds a fault, `each`
        // still runs once, and then the loop ends with the fault kept for the caller to assert.
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames && watch.fault.empty(); ++i) {
            Step();
            watch.Check();
            if (each) each();
        }
    }
    // Every index must name an existing facility, since the lookup isn't checked here.
    int Bills(std::initializer_list<int> facilities) const {
        int sum = 0;
        for (int index : facilities) sum += Facility(index)->MoneyHub->billCount;
        return sum;
    }

    // Takes the place of the finger and plays the bus level. `services` keeps its address, so it
    // is declared first.
    JourneyAutoplay autoplay;
    std::unique_ptr<platform::ServiceStack> services = platform::ServiceStack::Headless(
        {.finger = &autoplay, .buttonsClick = true, .render = false, .engine = engine.get()});
    // Adds up over all calls of `Hire` in one test.
    int hired = 0;
};

// Runs the whole chain: the autoplay wins the level, the passengers become visitors, and the park
// then runs under the watch with one checker at each of three queues.
TEST_F(ParkPlayTest, TheWinnersOfLevelOneWalkInPassTheGateRidePayAndSomeLeave) {
    Unlock({0, 1, 2}, 1);
    ASSERT_TRUE(PlayToMain(true));
    ASSERT_TRUE(RunUntil([&] { return autoplay.done(); }, ParkPlayLimits::kLevel));
    ASSERT_EQ(autoplay.outcome(), JourneyAutoplay::Outcome::Won);
    // Read once, right after the win, because the profile's count falls as visitors leave and the
    // later checks need the starting number.
    const int boarded = NewProfile::Instance()->PeopletotaltCount();
    ASSERT_GE(boarded, 16);
    Hire({0, 1, 2});
    ASSERT_EQ(hired, 3);
    Park* park = ThePark();
    // Both conditions are needed: as many visitors as boarded, and nobody left under `downNode`,
    // where those still walking in are held.
    ASSERT_TRUE(RunUntil([&] {
        return static_cast<int>(engine->FindObjectsOfType<Tourist>().size()) == boarded && park->downNode->transform().childCount() == 0;
    }, ParkPlayLimits::kWalkIn)) << "every passenger walked off the bus and became a visitor";

    test::ParkWatch watch(*engine);
    int rode = 0;
    // Indexed by facility number, so slot 0 stays unused.
    std::vector<int> running(3, 0);
    Watch(watch, ParkPlayLimits::kParkRun, [&] {
        for (int f = 1; f <= 2; ++f) {
            int now = Facility(f)->ridesRunning();
            // A drop in the running rides counts as finished rides: from 2 to 0 adds 2, while a
            // rise only updates the stored number. An end and a start in the same frame cancel
            // out, so `rode` is a lower bound, which is enough for the check above zero.
            if (now < running[static_cast<size_t>(f)]) rode += running[static_cast<size_t>(f)] - now;
            running[static_cast<size_t>(f)] = now;
        }
    });
    ASSERT_TRUE(watch.fault.empty()) << watch.fault;
    EXPECT_GE(park->gateMoneyHub->billCount, boarded) << "a bill for every passenger who walked off";
    // Integer division: 17 boarded asks for 8 bills.
    EXPECT_GE(Facility(0)->MoneyHub->billCount, boarded / 2) << "most passed the gate";
    EXPECT_GT(rode, 0);
    EXPECT_GT(Bills({1, 2}), 0);
    EXPECT_GT(NewProfile::Instance()->GetMoneyRemain(1) + NewProfile::Instance()->GetMoneyRemain(2), 0) << "saved";
    // Leaving must show in the saved count as well as in the visitor objects counted next.
    EXPECT_LT(NewProfile::Instance()->PeopletotaltCount(), boarded) << "some left";
    EXPECT_LT(static_cast<int>(engine->FindObjectsOfType<Tourist>().size()), boarded);
    EXPECT_FALSE(Logged(platform::LogType::Error, ""));
}

class ResumedParkTest : public ParkPlayTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(ResumedParkTest, AHundredVisitorsKeepTheQueuesMovingForTenMinutes) {
    // Seeded before the scene loads, so random draws made while the park is built also repeat for
    // the same seed.
    platform::Random::InitState(GetParam());
    NewProfile::Instance()->InPark(true);
    // Set before loading, since the visitors are created from this count; the test expects all 100
    // as soon as "Main" is ready.
    NewProfile::Instance()->PeopletotaltCount(ParkPlayLimits::kResumed);
    Unlock({0, 1, 2, 3, 4, 5}, GameConfig::kSlotsPerFacility);
    ASSERT_TRUE(PlayToMain(false));
    ASSERT_EQ(static_cast<int>(engine->FindObjectsOfType<Tourist>().size()), ParkPlayLimits::kResumed);
    Hire({0, 1, 2, 3, 4, 5});
    ASSERT_EQ(hired, 6 * GameConfig::kSlotsPerFacility);

    test::ParkWatch watch(*engine);
    const std::initializer_list<int> all{0, 1, 2, 3, 4, 5};
    // The store refuses visitors once its rack is empty: the player takes the
    // ad's balloons whenever it runs dry, as the balloon panel grants them.
    auto* store = dynamic_cast<BalloonStore*>(Facility(3));
    auto* balloons = engine->FindObjectOfType<BalloonGroupPannel>(true);
    // The cast gives null if facility 3 isn't the balloon store, and `refill` uses both pointers
    // unchecked.
    ASSERT_TRUE(store && balloons);
    auto refill = [&] {
        if (store->RackSize() == 0) balloons->OnBalloonAdRewarded();
    };
    // The windows start at 0, 60 and so on up to 540. A fault ends the run early and is reported
    // after the loop.
    for (float t = 0.f; t < ParkPlayLimits::kResumedRun && watch.fault.empty(); t += ParkPlayLimits::kWindow) {
        SCOPED_TRACE(t);
        const int bills = Bills(all);
        // True if any place of any queue is taken as the window starts. An empty park owes no new
        // bills, so the check below applies only to windows that began with someone waiting.
        const bool queued = std::any_of(watch.queues.begin(), watch.queues.end(), [](SlotPath* q) {
            for (int p = 0; p < static_cast<int>(q->places.size()); ++p) {
                if (q->At(p)) return true;
            }
            return false;
        });
        // `refill` runs after every frame, so an empty rack lasts no longer than the frame in
        // which it is noticed.
        Watch(watch, ParkPlayLimits::kWindow, refill);
        if (queued) {
            EXPECT_GT(Bills(all), bills) << "the queues moved\n" << watch.Describe();
        }
    }
    ASSERT_TRUE(watch.fault.empty()) << watch.fault;
    // The bill total can grow while one visitor is stuck, so the longest stay in a single place
    // has its own limit.
    EXPECT_LE(watch.longestHeld, ParkPlayLimits::kHeldMax);
    EXPECT_FALSE(Logged(platform::LogType::Error, ""));
}

// Each seed is a separate test with its own fixture and its own ten minutes of game time.
INSTANTIATE_TEST_SUITE_P(Seeds, ResumedParkTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace game
