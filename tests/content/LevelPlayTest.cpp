// Whole bus levels played through the real scenes, from the start-up scene
// on: the autoplay winning level 1, a finger holding the screen through every
// check point and losing, and a retry after that loss on pooled passengers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/ColliderLogic.h"
#include "bus_journey/JourneyAutoplay.h"
#include "bus_journey/JourneyState.h"
#include "bus_journey/PeopleControl.h"
#include "content/Content.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "foundation/ObjectPoolManager.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/WinUIGroup.h"
#include "park/Park.h"
#include "park/Tourist.h"
#include "platform/animation/Animator.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/ManualInput.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/ServiceStack.h"

namespace game {
namespace {

// Each test runs the engine frame by frame through one input source, then reads what the play left
// in the panels, the profile, the passenger pool and the sound recorder. The fixture builds
// headless services around the base class's engine, and a test first waits for PlayToMain before
// it uses the helpers that reach for the bus, the builder or the pool. Losing means one press held
// until the bus has finished, winning means leaving the input to the autoplay. The retry test does
// both in turn on two builds of the same level. The limits are seconds for RunUntil and RunFor.
struct PlayLimits {
    static constexpr float kToMain = 20.f;
    static constexpr float kLevel = 120.f;
    static constexpr float kClearUp = 4.f;       // every check point has given its passengers back
    static constexpr float kRebuildWait = 0.1f;  // the fail panel's pause before the rebuild
};

// The finger of a test: a hand or the autoplay, switched over between levels.
class Finger : public platform::InputSource {
public:
    // The two sources have different types, so one side of the conditional is cast to the shared
    // interface and the other converts to it. Only the chosen source is polled: the other gets no
    // frames from here while it is switched off.
    void Poll(platform::RawInput& out) override { (useAutoplay ? static_cast<platform::InputSource&>(autoplay) : hand).Poll(out); }
    platform::ManualInput hand;
    JourneyAutoplay autoplay;
    bool useAutoplay = true;
};

class LevelPlayTest : public test::GameTest {
protected:
    // The members, services included, are already built when this body runs. The pointer is put at
    // the middle of the screen so that a later press lands there, and isHalted is cleared because
    // it outlives a single test.
    LevelPlayTest() {
        finger.hand.MovePointer({platform::Screen::width() * 0.5f, platform::Screen::height() * 0.5f});
        JourneyState::isHalted = false;
        content::RegisterAll();
    }
    // Resetting the engine here, not in the base class, takes the scenes down while the finger
    // still exists. The flag is cleared last, so nothing set during play or teardown reaches the
    // next test.
    ~LevelPlayTest() override {
        services.reset();  // before the engine it serves
        engine.reset();
        JourneyState::isHalted = false;
    }

    bool PlayToMain() {
        platform::SceneManager::LoadScene(0);
        return RunUntil([&] { return InMainAndIdle(); }, PlayLimits::kToMain);
    }
    // The scene name alone is not enough: the loading page can still cover the scene and the bus
    // may not be built yet. A missing loader gives false before it is dereferenced.
    bool InMainAndIdle() const {
        GameLoading* loader = engine->FindObjectOfType<GameLoading>(true);
        return platform::SceneManager::GetActiveScene()->name() == "Main" && loader && !loader->isLoading &&
               !loader->loadingPage->activeSelf() && CurrentBus();
    }
    BusManager* Builder() const { return GAMEManager::Instance()->BusManager(); }
    // Looked up at each call and not kept, because a retry removes the level and builds another.
    Bus* CurrentBus() const { return Bus::Instance.get(); }
    WinUIGroup* Panels() const { return GAMEManager::Instance()->UI()->winUIGroup.get(); }
    ObjectPool<platform::Transform>* Pool() const {
        return GAMEManager::Instance()->ObjectPoolManager()->FindPool<platform::Transform>("Peoples");
    }
    std::vector<ColliderLogic*> CheckPoints() const { return engine->FindObjectsOfType<ColliderLogic>(); }
    // The result is a copy of the lists at this moment, so it still names the same passengers
    // after the check points have emptied theirs.
    std::vector<PeopleControl*> AllWaiting() const {
        std::vector<PeopleControl*> out;
        for (ColliderLogic* cp : CheckPoints()) {
            for (const auto& entry : cp->peoples) out.push_back(entry.get());
        }
        return out;
    }

    // A hand holds the screen from the first frame it can until the end of the road.
    bool HoldThroughTheLevel() {
        finger.useAutoplay = false;
        finger.hand.PressButton();
        // The outcome is stored before it is returned so that the button is released after a
        // timeout too. The null test comes first because the condition also runs on frames without
        // a bus.
        bool arrived = RunUntil([&] { return CurrentBus() && CurrentBus()->isFinished; }, PlayLimits::kLevel);
        finger.hand.ReleaseButton();
        return arrived;
    }
    // What the fail panel's try-again does: close it, remove the level, build it again a moment later.
    void Retry() {
        // The order matters: the old level has to be gone before the new one is built, and the
        // last Step gives the new one a frame before a test looks at it. After HoldThroughTheLevel
        // the hand is up and the autoplay is off, so nothing presses the screen meanwhile.
        Panels()->OpenOrCloseFail(false);
        Builder()->RemoveScene();
        RunFor(PlayLimits::kRebuildWait);
        Builder()->CreatScene();
        Step();
    }
    bool ErrorLogged(const std::string& part) const { return Logged(platform::LogType::Error, part); }

    // Declaration order counts here: the services take the finger's address, and the sound
    // reference is read out of the services.
    Finger finger;
    std::unique_ptr<platform::ServiceStack> services = platform::ServiceStack::Headless(
        {.finger = &finger, .buttonsClick = true, .render = false, .engine = engine.get()});
    platform::RecordingAudioOutput& sound = *services->recording();
};

TEST_F(LevelPlayTest, LevelOneIsWonWithItsPassengersOnBoardAndTheyBecomeVisitors) {
    ASSERT_TRUE(PlayToMain());
    EXPECT_EQ(NewProfile::Instance()->Level(), 1);
    ASSERT_TRUE(RunUntil([&] { return finger.autoplay.done(); }, PlayLimits::kLevel));
    ASSERT_EQ(finger.autoplay.outcome(), JourneyAutoplay::Outcome::Won) << ::testing::PrintToString(finger.autoplay.report());

    const auto& report = finger.autoplay.report();
    ASSERT_EQ(report.size(), 5u) << ::testing::PrintToString(report);
    int boarded = 0;
    for (size_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(report[i]);
        int waiting = 0, aboard = 0;
        // The check point's number is read with %*d and dropped, so it does not count in the
        // return value. "check point 1 of 2: 9 waiting, 9 boarded" stores 9 and 9 and returns 2.
        ASSERT_EQ(std::sscanf(report[i].c_str(), "autoplay: check point %*d of 2: %d waiting, %d boarded", &waiting, &aboard), 2);
        EXPECT_GE(waiting, 8);
        EXPECT_EQ(aboard, waiting) << "the autoplay waits for everyone";
        boarded += aboard;
    }
    EXPECT_EQ(report[3], "autoplay: arrived with " + std::to_string(boarded) + " passengers on board");
    EXPECT_EQ(report[4], "autoplay: level won");

    // A new profile is still filling the next bus picture: the unlock panel, not the plain one.
    EXPECT_TRUE(Panels()->unlockBusUI->activeSelf());
    EXPECT_FALSE(Panels()->winUI->activeSelf());
    EXPECT_FALSE(Panels()->failUI->activeSelf());
    EXPECT_EQ(sound.CountOf("win"), 1);
    EXPECT_EQ(sound.CountOf("checkIn"), boarded);
    EXPECT_FALSE(Builder()->audioSource->isPlaying()) << "the journey music pauses at the win";
    EXPECT_EQ(NewProfile::Instance()->PeopletotaltCount(), boarded);
    Park* park = GAMEManager::Instance()->Park();
    // Visitors live under the spawn node, not under the walk-off point.
    EXPECT_EQ(park->downNode->transform().childCount(), 0);
    ASSERT_EQ(park->spawnNode->transform().childCount(), boarded);
    EXPECT_EQ(static_cast<int>(park->waitingTourists.size()), boarded);
    // A visitor is the same object as the passenger: Tourist is switched on and PeopleControl off,
    // and both at once would fail here.
    for (platform::Transform* visitor : park->spawnNode->transform().children()) {
        EXPECT_TRUE(visitor->gameObject()->GetComponent<Tourist>()->enabled());
        EXPECT_FALSE(visitor->gameObject()->GetComponent<PeopleControl>()->enabled());
    }
    EXPECT_EQ(CurrentBus()->seats->transform().childCount(), 0);
}

TEST_F(LevelPlayTest, HoldingTheScreenThroughEveryCheckPointLosesTheLevel) {
    ASSERT_TRUE(PlayToMain());
    // Taken before the drive, because the check points may have emptied their lists by the end of
    // it.
    std::vector<PeopleControl*> everyone = AllWaiting();
    ASSERT_TRUE(HoldThroughTheLevel());
    Step();
    for (ColliderLogic* cp : CheckPoints()) EXPECT_TRUE(cp->isDisapper || cp->peoples.empty()) << "the bus passed it";
    EXPECT_TRUE(Panels()->failUI->activeSelf());
    EXPECT_FALSE(Panels()->winUI->activeSelf());
    EXPECT_EQ(CurrentBus()->seats->transform().childCount(), 0);
    EXPECT_FALSE(CurrentBus()->gameObject()->GetComponentInChildren<platform::Animator>()->GetBool("isOpen"));
    EXPECT_EQ(sound.CountOf("win"), 0);
    EXPECT_EQ(sound.CountOf("checkIn"), 0);
    EXPECT_EQ(NewProfile::Instance()->PeopletotaltCount(), 0);
    for (PeopleControl* p : everyone) EXPECT_FALSE(p->isSuccess);
}

TEST_F(LevelPlayTest, ARetryAfterAFailReusesThePooledPassengersResetAndIsWon) {
    ASSERT_TRUE(PlayToMain());
    std::vector<PeopleControl*> first = AllWaiting();
    std::set<PeopleControl*> pooledBefore(first.begin(), first.end());
    ASSERT_TRUE(HoldThroughTheLevel());
    RunFor(PlayLimits::kClearUp);
    for (PeopleControl* p : first) ASSERT_TRUE(Pool()->Contains(&p->transform())) << "cleared up into the pool";
    const int made = Pool()->CreatedCount();
    // Everything the pool ever made is queued again, which makes the counts after the retry
    // predictable.
    ASSERT_EQ(Pool()->QueuedCount(), made);

    Retry();
    std::vector<PeopleControl*> second = AllWaiting();
    std::set<PeopleControl*> distinct(second.begin(), second.end());
    EXPECT_EQ(distinct.size(), second.size()) << "no passenger waits at two places";
    int reused = static_cast<int>(std::count_if(second.begin(), second.end(), [&](PeopleControl* p) { return pooledBefore.count(p) > 0; }));
    // The pool hands out what it has before it makes more. With 18 made and 20 needed, 18 are
    // reused, 20 exist and 0 stay queued; with 20 made and 17 needed, it is 17, 20 and 3.
    EXPECT_EQ(reused, std::min(made, static_cast<int>(second.size())));
    EXPECT_EQ(Pool()->CreatedCount(), std::max(made, static_cast<int>(second.size())));
    EXPECT_EQ(Pool()->QueuedCount(), std::max(0, made - static_cast<int>(second.size())));
    for (ColliderLogic* cp : CheckPoints()) {
        platform::Transform* anchor = cp->transform().GetChild(0);
        for (const auto& entry : cp->peoples) {
            PeopleControl* p = entry.get();
            SCOPED_TRACE(p->gameObject()->name());
            EXPECT_FALSE(Pool()->Contains(&p->transform()));
            EXPECT_TRUE(p->gameObject()->activeInHierarchy());
            EXPECT_TRUE(p->enabled());
            EXPECT_FALSE(p->isSuccess);
            EXPECT_FALSE(p->IsMoving());
            // The start position must belong to the new place, not to the one the passenger had
            // before the loss.
            EXPECT_EQ(p->startPos, p->transform().position());
            EXPECT_LT(platform::V3::Distance(p->transform().position(), anchor->position()), 3.f);
            EXPECT_LT(platform::AngleBetween(p->transform().rotation(), anchor->rotation()), 0.1f);  // degrees, float error of the hierarchy
            auto* animator = p->gameObject()->GetComponentInChildren<platform::Animator>();
            EXPECT_TRUE(animator->enabled());
            EXPECT_EQ(animator->runtimeAnimatorController(), Builder()->newController);
            EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.f);
            EXPECT_FALSE(p->transform().GetChild(0)->GetChild(0)->gameObject()->activeSelf());
            // A kinematic body and disabled joint colliders keep the physics from moving a
            // passenger who is only waiting.
            EXPECT_TRUE(p->gameObject()->GetComponentInChildren<platform::Rigidbody>(true)->isKinematic());
            for (auto* joint : p->gameObject()->GetComponentsInChildren<platform::CharacterJoint>(true)) {
                EXPECT_FALSE(joint->gameObject()->GetComponent<platform::Collider>()->enabled());
            }
        }
    }
    EXPECT_FALSE(ErrorLogged("given back twice"));

    finger.useAutoplay = true;
    ASSERT_TRUE(RunUntil([&] { return finger.autoplay.done(); }, PlayLimits::kLevel));
    EXPECT_EQ(finger.autoplay.outcome(), JourneyAutoplay::Outcome::Won) << ::testing::PrintToString(finger.autoplay.report());
    // The lost attempt added nothing, so the total is the second group alone.
    EXPECT_EQ(NewProfile::Instance()->PeopletotaltCount(), static_cast<int>(second.size()));
    EXPECT_FALSE(ErrorLogged("given back twice"));
}

}  // namespace
}  // namespace game
