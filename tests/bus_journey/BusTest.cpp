/*
 * Checks how a bus drives: speeding up and braking, coasting after a release, following its path,
 * and what it reports to the HUD on the way. The first fixture lets the builder make a road and a
 * bus, and its tests call Build before anything else; the second places a bus on hand-made lines
 * to test start positions, headings and line changes. Speed changes in fixed steps while position
 * and turning change in frames, so expected speeds are allowed to be off by one step. Pointer
 * changes are noticed in a frame, hence the Step after many a press or release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bus_journey/support/JourneyTest.h"
#include "platform/core/Time.h"
#include "platform/storage/Storage.h"

namespace game {
namespace {

using platform::Vector3;

// Length of a fixed step in seconds. At a gain of 11 per second one step adds 0.22 to the speed,
// the unit in which the speed checks allow for overshoot.
constexpr float kStep = 0.02f;
constexpr float kEps = 1e-4f;

class BusTest : public test::JourneyTest {
protected:
    // The templates have to be registered with the wanted number of points before the level is
    // built from them. The bus fetched at the end is the one of this build; a test that replaces
    // it must assign the member again, because RunUntilPoint reads it.
    void Build(int points = 60) {
        test::TestRoad road;
        road.points = points;
        test::RegisterTestTemplates(road);
        BuildScene();
        builder->CreatScene();
        bus = CurrentBus();
    }
    void Hold() { pointer.PressButton(); }
    void Release() { pointer.ReleaseButton(); }
    bool RunUntilPoint(int point, float maxSeconds = 30.f) {
        // Asks for at least the point, as the bus may already be beyond it. A timeout returns
        // false, so callers have to assert the result.
        return RunUntil([&] { return bus->current >= point; }, maxSeconds);
    }

    Bus* bus = nullptr;
};

TEST_F(BusTest, APressFromStandstillStartsAtOneAndHoldingTopsOutJustAboveTheLimit) {
    Build();
    Hold();
    ASSERT_TRUE(RunUntil([&] { return bus->currentSpeed > 0.f; }, 1.f));
    // The press sets the speed to 1, and the first fixed step adds 0.22.
    EXPECT_NEAR(bus->currentSpeed, 1.f + 11.f * kStep, kEps);
    float start = platform::Time::time();
    ASSERT_TRUE(RunUntil([&] { return bus->currentSpeed > 22.5f; }, 5.f));
    // From 1.22 to 22.5 at 11 per second takes about 1.93 s, which lies within the tolerance.
    EXPECT_NEAR(platform::Time::time() - start, 1.96f, 0.05f);
    RunFor(1.f);
    EXPECT_GT(bus->currentSpeed, 22.5f);
    // A speed just under the limit still gets a whole step, so it can end at up to 22.72. Above
    // the limit nothing more is added, and nothing is taken away while the pointer is held.
    EXPECT_LE(bus->currentSpeed, 22.5f + 11.f * kStep + kEps);
}

TEST_F(BusTest, ReleasedItBrakesToZeroNeverBelowAndCoastsForTwoAndAHalfSeconds) {
    Build();
    Hold();
    ASSERT_TRUE(RunUntil([&] { return bus->currentSpeed > 22.5f; }, 5.f));
    Release();
    Step();
    float releasedAt = platform::Time::time();
    EXPECT_FALSE(bus->isPressed);
    // The frame that sees the release sets the full coast time and does not count it down yet.
    EXPECT_FLOAT_EQ(bus->coastTimer, 2.5f);
    ASSERT_TRUE(RunUntil([&] { return bus->currentSpeed <= 0.f; }, 3.f));
    // Losing about 22.7 in 1.14 s means braking at roughly 20 per second. The coast lasts 2.5 s,
    // so for more than its second half the bus stands with speed 0, and the loop below checks that
    // braking does not push it below zero.
    EXPECT_NEAR(platform::Time::time() - releasedAt, 1.14f, 0.05f);
    float z = bus->transform().position().z;
    while (bus->coastTimer > 0.f) {
        Step();
        EXPECT_GE(bus->currentSpeed, 0.f);
        EXPECT_GE(bus->transform().position().z, z - kEps) << "the bus never rolls back";
        z = bus->transform().position().z;
    }
    EXPECT_NEAR(platform::Time::time() - releasedAt, 2.5f, 0.05f);
    EXPECT_EQ(bus->currentSpeed, 0.f);
    RunFor(1.f);
    EXPECT_NEAR(bus->transform().position().z, z, kEps);
}

TEST_F(BusTest, PositionMovesWhileCoastingAndStopsWhenTheCoastIsOver) {
    Build();
    Hold();
    RunFor(1.5f);
    Release();
    Step();
    Vector3 before = bus->transform().position();
    RunFor(0.3f);
    // After 1.5 s of holding the speed is about 17.5. Coasting for 0.3 s at that braking rate
    // covers roughly 4 units, well over the 2 asked for.
    EXPECT_GT(bus->transform().position().z, before.z + 2.f);
    RunFor(2.5f);
    Vector3 stopped = bus->transform().position();
    // Position follows the speed only while the pointer is held or coast time is left, so this
    // value must have no effect.
    bus->currentSpeed = 5.f;  // a speed left over after the coast is not driven
    RunFor(0.5f);
    EXPECT_EQ(bus->transform().position(), stopped);
}

TEST_F(BusTest, APressDuringTheCoastCancelsItAndAcceleratesFromTheCurrentSpeed) {
    Build();
    Hold();
    RunFor(1.5f);
    Release();
    RunFor(0.3f);
    float coasting = bus->currentSpeed;
    ASSERT_GT(coasting, 5.f);
    Hold();
    Step();
    EXPECT_TRUE(bus->isPressed);
    // The speed may drop once more before the press takes effect, so the test waits for the first
    // value above the old one. That value can be at most one step of 0.22 higher; a restart from 1
    // would need far longer than 0.2 s to get there.
    ASSERT_TRUE(RunUntil([&] { return bus->currentSpeed > coasting; }, 0.2f));
    EXPECT_LT(bus->currentSpeed, coasting + 11.f * kStep + kEps) << "not restarted from 1";
    RunFor(3.f);
    // About 2.2 s were left when the press came. Three seconds later the timer would have run out
    // if it were still counting.
    EXPECT_GT(bus->coastTimer, 0.f) << "the old coast time is simply no longer counted";
    EXPECT_GT(bus->currentSpeed, 22.f);
}

TEST_F(BusTest, SpeedChangesOnlyInFixedStepsAndPositionOnlyInFrames) {
    Build();
    Hold();
    RunFor(0.5f);
    engine->Frame(0.5f * kStep);  // catch the accumulator up to a step boundary
    while (engine->clock.fixedAccumulator > 1e-6) engine->Frame(static_cast<float>(kStep - engine->clock.fixedAccumulator));
    float speed = bus->currentSpeed;
    Vector3 dir = bus->moveDir;
    Vector3 at = bus->transform().position();
    // The accumulator is practically empty, so 0.01 s is too short to trigger a step of 0.02 s.
    // The speed must stay as it was, while the bus still moves on by speed times 0.01.
    engine->Frame(0.5f * kStep);  // no fixed step in this frame
    EXPECT_EQ(bus->currentSpeed, speed);
    EXPECT_LT(platform::V3::Distance(bus->transform().position(), at + dir * speed * 0.5f * kStep), kEps);
}

TEST_F(BusTest, ProgressRunsAlongTheCurrentLineFromZeroToTheLastButOnePoint) {
    Build(60);
    std::vector<float> fills;
    Hold();
    // The time limit keeps a bus that never arrives from looping forever; the assertion after the
    // loop then reports it.
    while (!bus->isFinished && platform::Time::time() < 30.f) {
        Step();
        fills.push_back(hud->ImagprogressBar->fillAmount());
    }
    ASSERT_TRUE(bus->isFinished);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), 0.f);
    // The fill is the current point divided by the number of points. The last index is 59 of 60,
    // so the bar ends just short of full.
    EXPECT_NEAR(fills.back(), 59.f / 60.f, kEps);
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
}

TEST_F(BusTest, ResetButtonAtPointTenAndPickerHiddenAfterPointTwoOncePerBus) {
    Build();
    EXPECT_TRUE(hud->BusUI->activeSelf());
    Hold();
    ASSERT_TRUE(RunUntilPoint(2));
    EXPECT_TRUE(hud->BusUI->activeSelf());
    ASSERT_TRUE(RunUntilPoint(3));
    EXPECT_FALSE(hud->BusUI->activeSelf());
    EXPECT_FALSE(hud->StapToStart->activeSelf());
    EXPECT_TRUE(bus->pickerHidden);
    ASSERT_TRUE(RunUntilPoint(9));
    EXPECT_FALSE(hud->ResetUI->activeSelf());
    ASSERT_TRUE(RunUntilPoint(10));
    EXPECT_TRUE(hud->ResetUI->activeSelf());
    EXPECT_TRUE(bus->resetShown);
    // Both panels are put back by hand to the state before the bus changed them. If the bus acted
    // on every point past the threshold instead of once, they would have flipped again by point
    // 20.
    hud->OpenOrCloseReset(false);
    hud->OpenOrCloseBus(true);
    ASSERT_TRUE(RunUntilPoint(20));
    EXPECT_FALSE(hud->ResetUI->activeSelf()) << "shown once per bus";
    EXPECT_TRUE(hud->BusUI->activeSelf());
    EXPECT_EQ(CountLines("bus: reset button shown at point 10"), 1);
    EXPECT_EQ(CountLines("bus: bus picker hidden after point 2"), 1);

    bus = builder->CreateNewBusNow(0)->GetComponent<Bus>();
    // The pointer is still held from the first drive. The new bus reacts to a press, not to a
    // button that is already down, so it needs this release and then a new press.
    Release();
    Step();
    RunFor(0.5f);
    EXPECT_EQ(bus->current, 0) << "a fresh bus waits for a fresh press";
    Hold();
    ASSERT_TRUE(RunUntilPoint(11));
    EXPECT_TRUE(hud->ResetUI->activeSelf()) << "a replacement shows it again";
    EXPECT_FALSE(hud->BusUI->activeSelf());
    EXPECT_EQ(CountLines("bus: reset button shown at point 10"), 2);
}

TEST_F(BusTest, AtTheLastPointItFinishesHidesTheSliderAndStandsForGood) {
    Build(40);
    ASSERT_TRUE(DriveToEnd());
    EXPECT_FALSE(hud->SliderUI->activeSelf());
    EXPECT_EQ(CountLines("bus: end of the road reached at point 39"), 1);
    Vector3 end = bus->transform().position();
    // The finish is detected near the last point, index 39 of 40, and the bus stops where it is
    // instead of being moved onto the point.
    EXPECT_LT(platform::V3::Distance(end, bus->PathPoint(0, 39)), 2.f);
    Hold();
    RunFor(2.f);
    EXPECT_EQ(bus->transform().position(), end);
}

TEST_F(BusTest, WhileHaltedNothingMovesAndPointerChangesAreNotSeen) {
    Build();
    Hold();
    RunFor(1.f);
    JourneyState::isHalted = true;
    Vector3 at = bus->transform().position();
    float speed = bus->currentSpeed;
    int point = bus->current;
    // The bus does not look at the pointer while halted, so this release is lost for good. After
    // the halt it still counts as pressed and drives on until it sees another release.
    Release();
    RunFor(1.f);
    EXPECT_TRUE(bus->isPressed);
    EXPECT_EQ(bus->transform().position(), at);
    EXPECT_EQ(bus->currentSpeed, speed);
    EXPECT_EQ(bus->current, point);
    JourneyState::isHalted = false;
    RunFor(0.5f);
    EXPECT_TRUE(bus->isPressed) << "the release happened during the halt";
    EXPECT_GT(bus->transform().position().z, at.z);
}

TEST_F(BusTest, TheBodyGrowsWithEverySeatedPassengerAndShrinksWhenOneLeaves) {
    Build();
    platform::Transform* seats = bus->transform().Find("Bus")->Find("Sits");
    platform::Transform* body = bus->transform().Find("Bus")->GetChild(0);
    // The first frame lets the bus find its seats and its body, on which the growth depends.
    Step();
    ASSERT_EQ(bus->model.get(), body->gameObject());
    test::Child(*seats, "A");
    test::Child(*seats, "B");
    Step();
    // Each child of the seats object adds 0.002 to the scale on all axes: two give 1.004, one
    // gives 1.002. The count is taken again as the frames run, so detaching a child is enough to
    // shrink the body.
    EXPECT_NEAR(body->localScale().x, 1.004f, 1e-6f);
    EXPECT_NEAR(body->localScale().z, 1.004f, 1e-6f);
    seats->GetChild(0)->SetParent(nullptr);
    Step();
    EXPECT_NEAR(body->localScale().y, 1.002f, 1e-6f);
    EXPECT_EQ(bus->seatedCount, 1);
}

TEST_F(BusTest, TheStartStepFindsTheTemplatesParts) {
    Build();
    Step();
    EXPECT_EQ(bus->headPoint.get(), bus->transform().GetChild(0)->gameObject());
    EXPECT_EQ(bus->seats->name(), "Sits");
    EXPECT_EQ(bus->door->name(), "door");
    EXPECT_EQ(bus->model->name(), "Model");
    EXPECT_EQ(bus->EndPoint.get(), park->downNode.get());
}

TEST_F(BusTest, InitStoresTheStartTimeAndStandsOnItsPoint) {
    Build();
    // Lets time pass after the first bus has stored its start, so that the check can only match a
    // value written by the new one.
    RunFor(1.5f);
    Bus* fresh = builder->CreateNewBusNow(12)->GetComponent<Bus>();
    EXPECT_NEAR(platform::Storage::Get().GetFloat("LevelStartTime"), platform::Time::realtimeSinceStartup(), kEps);
    EXPECT_LT(platform::V3::Distance(fresh->transform().position(), fresh->PathPoint(0, 12)), kEps);
    EXPECT_EQ(fresh->seatedCount, 0);
}

TEST_F(BusTest, TheInstanceReadsAsNoneOnceTheBusIsGone) {
    Build();
    EXPECT_EQ(Bus::Instance.get(), bus);
    builder->RemoveScene();
    Step();
    EXPECT_EQ(Bus::Instance.get(), nullptr);
}

// A bus on a hand-made bent line, without the builder.
class BusOnLineTest : public test::JourneyTest {
protected:
    // The line object stands 5 units along z, so a path read without its transform would be off by
    // 5. The line has to be added before Init, because a bus without a line does not start.
    Bus* Place(const std::vector<Vector3>& points, int n) {
        platform::GameObject* lineObject = platform::GameObject::Create("Line");
        lineObject->transform().SetPosition({0.f, 0.f, 5.f});
        auto* line = lineObject->AddComponent<platform::LineRenderer>();
        line->SetPositions(points);
        Bus* b = platform::GameObject::Create("currentBus")->AddComponent<Bus>();
        b->Lines.push_back(line);
        b->Init(n);
        return b;
    }
    // The first leg runs diagonally between x and z and the second along x, so the two headings
    // cannot be mistaken for each other.
    const std::vector<Vector3> bent{{0.f, 0.f, 0.f}, {3.f, 0.f, 3.f}, {6.f, 0.f, 3.f}};
};

TEST_F(BusOnLineTest, InitFacesTheNextPointOrOnTheLastPointAlongTheLastSegment) {
    struct Case {
        int n;
        int standsOn;
        Vector3 facing;
    };
    const float d = std::sqrt(0.5f);
    // Numbers outside the line are clamped: 9 stands on the last point, 2, and -4 on point 0. The
    // last point has no successor, so the bus faces along the segment that leads to it.
    for (Case c : {Case{0, 0, {d, 0.f, d}}, Case{1, 1, {1.f, 0.f, 0.f}}, Case{2, 2, {1.f, 0.f, 0.f}},
                   Case{9, 2, {1.f, 0.f, 0.f}}, Case{-4, 0, {d, 0.f, d}}}) {
        Bus* b = Place(bent, c.n);
        EXPECT_EQ(b->current, c.standsOn) << "n " << c.n;
        EXPECT_LT(platform::V3::Distance(b->transform().position(), bent[static_cast<size_t>(c.standsOn)] + Vector3(0.f, 0.f, 5.f)), kEps);
        EXPECT_LT(platform::V3::Distance(b->transform().forward(), c.facing), kEps) << "n " << c.n;
        EXPECT_TRUE(b->isStarted);
        // Removed at once, so that the next case starts without another bus in the scene.
        platform::DestroyImmediate(b->gameObject());
    }
}

TEST_F(BusOnLineTest, WithoutALineItDoesNotStart) {
    Bus* b = platform::GameObject::Create("currentBus")->AddComponent<Bus>();
    b->Init(0);
    EXPECT_FALSE(b->isStarted);
    b->PointerDown();
    RunFor(0.5f);
    EXPECT_EQ(b->transform().position(), Vector3(0.f));
}

// A bus placed on point 0 also has point 0 as its target, so the direction to it has no length.
// The bus moves on to point 1 and uses world forward for that frame; the next frame gives it a
// real heading.
TEST_F(BusOnLineTest, StandingOnItsTargetItHeadsAlongTheWorldForwardAxisForAFrame) {
    Bus* b = Place(bent, 0);
    b->PointerDown();
    ASSERT_TRUE(RunUntil([&] { return b->current == 1; }, 1.f));
    EXPECT_EQ(b->moveDir, Vector3(0.f, 0.f, 1.f));
    ASSERT_TRUE(RunUntil([&] { return b->moveDir != Vector3(0.f, 0.f, 1.f); }, 1.f));
    // Computed after the move, which is still correct: driving straight at a point does not change
    // the direction to it.
    Vector3 toNext = platform::V3::Normalized(b->PathPoint(0, 1) - b->transform().position());
    EXPECT_LT(platform::V3::Distance(b->moveDir, toNext), 1e-3f);
}

TEST_F(BusOnLineTest, TurnsAFifthOfTheWayTowardItsHeadingEachFrame) {
    Bus* b = Place({{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, {10.f, 0.f, 10.f}}, 0);
    // Placing the bus has already turned it along x. Set back to face z, it is 90 degrees away
    // from the heading given below, and a fifth of that is 18.
    b->transform().SetRotation(platform::kIdentityRotation);
    b->moveDir = {1.f, 0.f, 0.f};
    // Coast time lets the bus take part in the frame without a press.
    b->coastTimer = 1.f;
    engine->Frame(0.001f);  // a frame without a fixed step
    float turned = platform::AngleBetween(platform::kIdentityRotation, b->transform().rotation());
    EXPECT_NEAR(turned, 90.f * 0.2f, 0.01f);
}

TEST_F(BusOnLineTest, ThePointerHooksFollowThePrimaryPointer) {
    Bus* b = Place(bent, 0);
    pointer.PressButton();
    Step();
    EXPECT_TRUE(b->isPressed);
    pointer.ReleaseButton();
    Step();
    EXPECT_FALSE(b->isPressed);
    EXPECT_FLOAT_EQ(b->coastTimer, 2.5f - 0.f);
    // Press and release fall into the same frame, and the release has to win: the bus ends
    // unpressed with a full coast time.
    pointer.Tap();
    Step();
    EXPECT_FALSE(b->isPressed) << "a tap within one frame presses and releases";
    EXPECT_NEAR(b->coastTimer, 2.5f, kEps);
}

TEST_F(BusOnLineTest, FollowsSeveralLinesOneAfterTheOther) {
    // With the offset from Place, this line ends at world z 13. The second one stands at the
    // origin and starts at z 16, so the bus also has to cross the gap.
    Bus* b = Place({{0.f, 0.f, 0.f}, {0.f, 0.f, 4.f}, {0.f, 0.f, 8.f}}, 0);
    platform::GameObject* second = platform::GameObject::Create("Second");
    auto* line = second->AddComponent<platform::LineRenderer>();
    line->SetPositions({{0.f, 0.f, 16.f}, {0.f, 0.f, 20.f}, {0.f, 0.f, 24.f}});
    b->Lines.push_back(line);
    b->PointerDown();
    ASSERT_TRUE(RunUntil([&] { return b->lineIndex == 1; }, 5.f));
    // The point index counts within a line and starts again at 0 on the next one.
    EXPECT_EQ(b->current, 0);
    EXPECT_FALSE(b->isFinished) << "the end of the first line is no arrival";
    ASSERT_TRUE(RunUntil([&] { return b->isFinished; }, 5.f));
    EXPECT_EQ(b->lineIndex, 1);
    // Arrival is noticed around the last point at z 24, so the bus may stop a little before or
    // after it.
    EXPECT_LT(b->transform().position().z, 24.f + 0.5f);
    EXPECT_GT(b->transform().position().z, 22.f - 0.5f);
}

}  // namespace
}  // namespace game
