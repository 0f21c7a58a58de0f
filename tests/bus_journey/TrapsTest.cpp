/*
 * Builds small crowds, vehicles and crossings out of bare objects and checks how each road
 * obstacle starts, moves, reacts to a hit and stops. A crowd lies dormant until isStartUp is set,
 * normally by its trigger zone and in most tests by hand. A first Step lets the components set
 * themselves up from the places given to them, and frames then move the members by speed times
 * time. Walkers ignore JourneyState::isHalted while the vehicles obey it, so the fixture clears
 * that static flag around every test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bus_journey/AirRoad.h"
#include "bus_journey/Bus.h"
#include "bus_journey/CarKeepForward.h"
#include "bus_journey/CarOnCross.h"
#include "bus_journey/CrowdAIBasketball.h"
#include "bus_journey/CrowdAICrab.h"
#include "bus_journey/CrowdAIHelicopter.h"
#include "bus_journey/CrowdAIHospitle.h"
#include "bus_journey/CrowdAlBulls.h"
#include "bus_journey/CrowdAlFarm.h"
#include "bus_journey/CrowdAlWorker.h"
#include "bus_journey/JourneyState.h"
#include "bus_journey/KeepForward.h"
#include "bus_journey/ObstacleWake.h"
#include "bus_journey/ReplaceAnimation.h"
#include "bus_journey/TrainSlow.h"
#include "bus_journey/TriggerTrap.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace game {
namespace {

using platform::Vector3;
constexpr float kEps = 1e-4f;

platform::GameObject* Child(platform::GameObject& parent, const std::string& name, Vector3 at = Vector3(0.f)) {
    platform::GameObject* go = platform::GameObject::Create(name);
    // The false keeps the local values instead of the world place, so at counts from the parent
    // wherever that stands.
    go->transform().SetParent(&parent.transform(), false);
    go->transform().SetLocalPosition(at);
    return go;
}

class TrapsTest : public test::GameTest {
protected:
    TrapsTest() { JourneyState::isHalted = false; }
    ~TrapsTest() override { JourneyState::isHalted = false; }

    // A crowd of members on -x heading for an end point on +x.
    template <class Crowd>
    Crowd* MakeCrowd(int members = 2, float side = 9.f) {
        // With the default side of 9 a member has 18 units to go. Members stand one unit apart
        // along z, in the order of their numbers, and everything is in place before the first
        // Step, when the crowd reads it.
        platform::GameObject* root = platform::GameObject::Create("Crowd");
        auto* crowd = root->AddComponent<Crowd>();
        for (int i = 0; i < members; ++i) {
            platform::GameObject* m = Child(*root, "Member" + std::to_string(i), {-side, 0.f, static_cast<float>(i)});
            m->AddComponent<platform::Animator>();
            crowd->peoples.emplace_back(m);
        }
        crowd->EndPos = Child(*root, "EndPos", {side, 0.f, 0.f});
        return crowd;
    }
    platform::GameObject* Member(TrapBase& crowd, int i) { return crowd.peoples[static_cast<size_t>(i)].get(); }
};

struct MoveCase {
    Vector3 from;
    Vector3 goal;
    bool worldArrived;  // MoveTargetPos's answer
    Vector3 after;
};

TEST_F(TrapsTest, TheStepsMoveOneStepNeverPastTheGoalAndAnswerOppositeWays) {
    const float speed = 10.f;
    // 10 * 0.02 = 0.2 units, the longest move a single call may make.
    const float m = speed * platform::Time::fixedDeltaTime();  // 0.2 a step
    const std::vector<MoveCase> cases{
        {{0.f, 0.f, 0.f}, {0.05f, 0.f, 0.f}, true, {0.f, 0.f, 0.f}},     // within the radius: no move
        {{0.f, 0.f, 0.f}, {0.1f, 0.f, 0.f}, true, {0.f, 0.f, 0.f}},      // on the radius counts as there
        {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.12f}, false, {0.f, 0.f, 0.12f}},  // closer than a step: lands on it
        {{0.f, 0.f, 0.f}, {3.f, 0.f, 4.f}, false, {0.6f * m, 0.f, 0.8f * m}},
    };
    platform::GameObject* root = platform::GameObject::Create("Root");
    // Off the origin, so that world and local coordinates differ and a mix-up of the two would
    // show.
    root->transform().SetPosition({5.f, 0.f, 5.f});
    auto* base = root->AddComponent<CrowdAIBasketball>();
    platform::GameObject* t = Child(*root, "T");
    for (const MoveCase& c : cases) {
        t->transform().SetPosition(c.from);
        // The world version answers true on arrival, the local one true while still on its way,
        // hence the negation further down. The last case goes 5 units toward (3, 0, 4) and so
        // moves 0.2 along (0.6, 0, 0.8), to (0.12, 0, 0.16).
        EXPECT_EQ(base->MoveTargetPos(&t->transform(), c.goal, speed), c.worldArrived);
        EXPECT_NEAR(platform::V3::Distance(t->transform().position(), c.after), 0.f, kEps);
        // Both versions move the object, so it is put back to the start between them.
        t->transform().SetLocalPosition(c.from);
        EXPECT_EQ(base->MoveTargetlocalPos(&t->transform(), c.goal, speed), !c.worldArrived);
        EXPECT_NEAR(platform::V3::Distance(t->transform().localPosition(), c.after), 0.f, kEps);
    }
}

TEST_F(TrapsTest, AFrameStepThatWouldPassTheEndLandsOnItInsteadOfSwingingForEver) {
    // At 60 frames a second a plane steps 0.533 against a 0.1 arrival window.
    platform::GameObject* root = platform::GameObject::Create("Lane");
    auto* lane = root->AddComponent<AirRoad>();
    platform::GameObject* plane = Child(*root, "Plane", {0.f, 0.f, 0.f});
    lane->peoples.emplace_back(plane);
    lane->StartPos = Child(*root, "StartPos", {0.f, 0.f, 0.f});
    // The length is chosen so that whole steps miss the end: 19 steps of 0.533 reach 10.133, still
    // 0.117 short and outside the window. A full 20th step would reach 10.667, 0.417 too far and
    // again outside, so it has to be cut short.
    lane->EndPos = Child(*root, "EndPos", {10.25f, 0.f, 0.f});
    bool backAtStart = false;
    float longest = 0.f;
    for (int frame = 0; frame < 120 && !backAtStart; ++frame) {
        float before = plane->transform().localPosition().x;
        engine->Frame(1.f / 60.f);
        float x = plane->transform().localPosition().x;
        EXPECT_LE(x, 10.25f + kEps) << "never past the end";
        longest = std::max(longest, x - before);
        // A move toward smaller x can only be the jump back to the start. It makes x - before
        // negative and so leaves longest untouched.
        backAtStart = x < before;
    }
    EXPECT_TRUE(backAtStart) << "the plane reached its end and looped";
    EXPECT_LE(longest, 32.f / 60.f + kEps);
}

TEST_F(TrapsTest, OnlyTheFirstBusByNameStartsAnObstacle) {
    auto* crowd = MakeCrowd<CrowdAIBasketball>();
    // The zone hangs under the crowd, which is how the trigger finds the obstacle it has to start.
    platform::GameObject* zone = Child(*crowd->gameObject(), "Zone");
    auto* box = zone->AddComponent<platform::BoxCollider>();
    auto* trigger = zone->AddComponent<TriggerTrap>();
    Step();
    EXPECT_TRUE(box->isTrigger());
    // The name differs by one character at the end, so a test for a mere beginning would let it
    // through.
    platform::GameObject* car = platform::GameObject::Create("currentBus2");
    auto* carBox = car->AddComponent<platform::BoxCollider>();
    // Called directly, so the name is what decides and no collision has to be arranged.
    trigger->OnTriggerEnter(carBox);
    EXPECT_FALSE(crowd->isStartUp);
    car->SetName("currentBus");
    trigger->OnTriggerEnter(carBox);
    EXPECT_TRUE(crowd->isStartUp);
    crowd->isStartUp = false;  // as if it stopped itself
    trigger->OnTriggerEnter(carBox);
    EXPECT_FALSE(crowd->isStartUp) << "a later bus starts nothing again";
}

TEST_F(TrapsTest, ACrowdWalksOnlyOnceStartedHidesArrivalsAndLeavesHitMembersAlone) {
    auto* crowd = MakeCrowd<CrowdAIBasketball>(3);
    // 0.05 from the end point at x = 9, inside the arrival radius of 0.1, so this member arrives
    // without taking a step.
    Member(*crowd, 2)->transform().SetLocalPosition({8.95f, 0.f, 0.f});  // already at the goal
    Step();
    RunFor(1.f);
    EXPECT_FLOAT_EQ(Member(*crowd, 0)->transform().localPosition().x, -9.f) << "nothing moves before the trigger";
    crowd->isStartUp = true;
    crowd->ChangeState(&Member(*crowd, 1)->transform());
    // Hitting the same member twice must leave its single entry marked; the size check below shows
    // that nothing was added, not even for the end point.
    crowd->ChangeState(&Member(*crowd, 1)->transform());
    crowd->ChangeState(&crowd->EndPos->transform());  // not a member: nothing
    EXPECT_TRUE(crowd->IsHit(&Member(*crowd, 1)->transform()));
    EXPECT_EQ(crowd->memberHit.size(), 3u);
    Step();
    EXPECT_FALSE(Member(*crowd, 2)->activeSelf()) << "within reach at the start: hidden at the first step";
    JourneyState::isHalted = true;  // walkers cross on through a crash
    RunFor(1.f);
    // One second at 5 units a second leads from -9 to -4; the margin covers the extra step before
    // the run.
    EXPECT_NEAR(Member(*crowd, 0)->transform().localPosition().x, -4.f, 0.15f);
    EXPECT_FLOAT_EQ(Member(*crowd, 1)->transform().localPosition().x, -9.f);
    EXPECT_FLOAT_EQ(Member(*crowd, 0)->GetComponent<platform::Animator>()->GetFloat("speed"), 1.f);
    // 18 units at 5 a second take 3.6 seconds, so after 4 the free walker has arrived and is
    // hidden, while the hit one still stands where it was struck.
    RunFor(3.f);
    EXPECT_FALSE(Member(*crowd, 0)->activeSelf());
    EXPECT_TRUE(Member(*crowd, 1)->activeSelf());
}

TEST_F(TrapsTest, TheCrowdsDifferAsTheirKindsSay) {
    // Lame patients lag behind.
    auto* patients = MakeCrowd<CrowdAIHospitle>(2);
    patients->lameController = std::make_shared<platform::AnimatorController>("Lame");
    // Sharing the crowd's lameController is what marks this patient as lame; its neighbour keeps
    // its own and walks at full pace.
    Member(*patients, 1)->GetComponent<platform::Animator>()->SetRuntimeAnimatorController(patients->lameController);
    // A hit crab plays dead.
    auto* crabs = MakeCrowd<CrowdAICrab>(1);
    // A worker turns onto a second leg instead of vanishing at its first arrival.
    auto* workers = MakeCrowd<CrowdAlWorker>(1, 1.f);
    // A yaw of 90 degrees faces +x, so the second leg shows up in x alone. The first goal is only
    // 2 units away and is reached within the second that follows.
    Member(*workers, 0)->transform().SetLocalRotation(platform::Euler(0.f, 90.f, 0.f));
    Step();
    for (TrapBase* c : std::vector<TrapBase*>{patients, crabs, workers}) c->isStartUp = true;
    crabs->ChangeState(&Member(*crabs, 0)->transform());
    EXPECT_TRUE(Member(*crabs, 0)->GetComponent<platform::Animator>()->GetBool("dead"));
    RunFor(1.f);
    // Adding 9 turns a place into the distance covered since the start at x = -9.
    float walked = Member(*patients, 0)->transform().localPosition().x + 9.f;
    float limped = Member(*patients, 1)->transform().localPosition().x + 9.f;
    // The lame patient goes at full speed divided by 1.4, about 0.71 of its neighbour's distance.
    EXPECT_NEAR(limped / walked, 1.f / 1.4f, 0.02f);
    EXPECT_TRUE(Member(*workers, 0)->activeSelf());
    // The new goal is the first one at x = 1 plus 60 units along the way the worker faces.
    EXPECT_NEAR(workers->memberTarget[&Member(*workers, 0)->transform()].x, 61.f, kEps);
}

TEST_F(TrapsTest, TheHerdRunsThirtySecondsAndAHitBullIsHiddenThreeSecondsLater) {
    auto* herd = MakeCrowd<CrowdAlBulls>(2);
    // Turned to face +x, so that the bulls' run can be read from x.
    for (int i = 0; i < 2; ++i) Member(*herd, i)->transform().SetLocalRotation(platform::Euler(0.f, 90.f, 0.f));
    Step();
    herd->isStartUp = true;
    herd->ChangeState(&Member(*herd, 1)->transform());
    // The delay starts here: the bull must still be visible after 2.9 seconds and gone after 3.1.
    herd->Disappear(Member(*herd, 1));
    RunFor(2.9f);
    EXPECT_TRUE(Member(*herd, 1)->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(Member(*herd, 1)->activeSelf());
    // 3.1 seconds at 3 units a second lead from -9 to 0.3; the other bull's removal must not
    // disturb this one.
    EXPECT_NEAR(Member(*herd, 0)->transform().localPosition().x, -9.f + 3.f * 3.1f, 0.1f);
    // This brings the total to 30.1 seconds, just past the 30 the herd runs; at the end it
    // switches itself off and hides those still running.
    RunFor(27.f);
    EXPECT_FALSE(herd->isStartUp);
    EXPECT_FALSE(Member(*herd, 0)->activeSelf());
}

TEST_F(TrapsTest, PropsStandStillWhileHaltedAndResumeWhereTheyWere) {
    // No walkers are needed; only the farm's car is watched.
    auto* farm = MakeCrowd<CrowdAlFarm>(0);
    farm->car = Child(*farm->gameObject(), "Car", {-9.f, 0.f, 0.f});
    platform::GameObject* heliObject = platform::GameObject::Create("Helicopter");
    auto* heli = heliObject->AddComponent<CrowdAIHelicopter>();
    platform::GameObject* carObject = platform::GameObject::Create("Car");
    auto* car = carObject->AddComponent<CarOnCross>();
    Step();
    farm->isStartUp = heli->isStartUp = true;
    RunFor(0.5f);
    // Read afresh at each call, so the same lambda gives the places before and after the halt.
    auto where = [&] {
        return std::vector<Vector3>{farm->car->transform().position(), heliObject->transform().position(),
                                    carObject->transform().position()};
    };
    std::vector<Vector3> before = where();
    JourneyState::isHalted = true;
    RunFor(1.f);
    EXPECT_EQ(where(), before);
    JourneyState::isHalted = false;
    RunFor(0.5f);
    // Half a second before the halt and half after it make one second of travel, 6 units from -9
    // to -3. Had the halted second counted as well, the car would be at 3.
    EXPECT_NEAR(farm->car->transform().localPosition().x, -9.f + 6.f * 1.f, 0.15f);
    EXPECT_NEAR(heliObject->transform().position().y, 3.f * 1.f, 0.15f);
    EXPECT_NEAR(carObject->transform().position().x, 6.f * 1.f, 0.15f);
    EXPECT_EQ(carObject->tag(), "Trap");
    EXPECT_FLOAT_EQ(car->targetPos.x, 60.f);
}

struct CrossCase {
    float yaw;
    float target;
};

TEST_F(TrapsTest, ACrossingCarRunsTowardMinusXOnlyWithANegativeQuaternionY) {
    // The y part of the quaternion is the sine of half the yaw: 0 for 0 degrees, about 0.71 for 90
    // and -0.71 for -90. Zero is not negative, so an unturned car also heads for +60.
    for (const CrossCase& c : std::vector<CrossCase>{{0.f, 60.f}, {90.f, 60.f}, {-90.f, -60.f}}) {
        platform::GameObject* go = platform::GameObject::Create("Car");
        go->transform().SetLocalRotation(platform::Euler(0.f, c.yaw, 0.f));
        auto* car = go->AddComponent<CarOnCross>();
        Step();
        EXPECT_FLOAT_EQ(car->targetPos.x, c.target) << c.yaw;
        EXPECT_FLOAT_EQ(car->resetPos.x, -c.target) << c.yaw;
    }
}

TEST_F(TrapsTest, TheTrainBlinksItsRedPairsWhileItTravelsAndTurnsGreenAtTheEnd) {
    platform::GameObject* root = platform::GameObject::Create("Crossing");
    auto* crossing = root->AddComponent<TrainSlow>();
    crossing->train = Child(*root, "Train", {-30.f, 0.f, 0.f});
    crossing->endPosTranform = Child(*root, "End", {30.f, 0.f, 0.f});
    // Pointers to the crossing's own handles, so that the loop below fills its fields. The two
    // lamps of a pair stand next to each other, which makes a swap read as true, false, true,
    // false.
    std::vector<platform::Handle<platform::GameObject>*> reds{&crossing->leftleftR, &crossing->leftrightR,
                                                              &crossing->rightleftR, &crossing->rightrightR};
    std::vector<platform::Handle<platform::GameObject>*> greens{&crossing->leftleftG, &crossing->leftrightG,
                                                                &crossing->rightleftG, &crossing->rightrightG};
    for (auto* lamp : reds) *lamp = Child(*root, "Red");
    for (auto* lamp : greens) *lamp = Child(*root, "Green");
    auto shown = [](const std::vector<platform::Handle<platform::GameObject>*>& lamps) {
        std::vector<bool> out;
        for (auto* lamp : lamps) out.push_back((*lamp)->activeSelf());
        return out;
    };
    Step();
    EXPECT_EQ(shown(greens), std::vector<bool>(4, false));
    crossing->isStartUp = true;
    // The first swap falls between 0.6 and 0.64 seconds after the start, and the second has
    // happened by 1.26, so the checks sit close around the change.
    RunFor(0.6f);
    EXPECT_EQ(shown(reds), std::vector<bool>(4, true)) << "the scene's lamps until the first swap";
    RunFor(0.04f);
    EXPECT_EQ(shown(reds), (std::vector<bool>{true, false, true, false}));
    RunFor(0.62f);
    EXPECT_EQ(shown(reds), (std::vector<bool>{false, true, false, true}));
    // The crossing ends its run by itself when the train arrives; only then do all reds go out and
    // all greens come on.
    ASSERT_TRUE(RunUntil([&] { return !crossing->isStartUp; }, 2.f));
    EXPECT_EQ(shown(reds), std::vector<bool>(4, false));
    EXPECT_EQ(shown(greens), std::vector<bool>(4, true));
}

// Both facing components turn only after more than 0.1 of travel, and face
// the way they went; the halted flag does not stop them.
TEST_F(TrapsTest, AFacingComponentTurnsAlongItsTravelOnceItHasGoneFarEnough) {
    JourneyState::isHalted = true;
    struct Case {
        const char* label;
        Vector3 move;
        Vector3 facing;
    };
    const Case cases[] = {
        {"too short a move", {0.09f, 0.f, 0.f}, {0.f, 0.f, 1.f}},
        {"along +x", {0.5f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        {"along -x", {-2.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}},
    };
    for (bool car : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (car ? ", car" : ""));
            platform::GameObject* go = platform::GameObject::Create("Mover");
            // Both kinds are handled through KeepForward, so every case runs unchanged for either
            // of them.
            KeepForward* keep = car ? go->AddComponent<CarKeepForward>() : go->AddComponent<KeepForward>();
            // Placed before the first Step, so that lastPosition begins at (3, 0, 4) and the move
            // below is the whole distance measured.
            go->transform().SetPosition({3.f, 0.f, 4.f});
            Step();
            go->transform().SetPosition(go->transform().position() + c.move);
            Step();
            EXPECT_LT(platform::V3::Distance(go->transform().forward(), c.facing), kEps);
            // Only the short move keeps facing along z. There lastPosition must stay at the old
            // place; after a real turn it must have caught up with the object.
            EXPECT_LT(platform::V3::Distance(keep->lastPosition, c.facing.z > 0.5f ? Vector3(3.f, 0.f, 4.f)
                                                                                     : go->transform().position()),
                      kEps);
            platform::Destroy(go);
            Step();
        }
    }
}

TEST_F(TrapsTest, AReplacingCopyTakesTheTargetsPlaceHidesItAndRemovesItself) {
    platform::GameObject* target = platform::GameObject::Create("Plane");
    target->transform().SetPositionAndRotation({5.f, 30.f, -2.f}, platform::Euler(0.f, 90.f, 0.f));
    platform::GameObject* copy = platform::GameObject::Create("AnimatedPlane");
    // A handle and not a raw pointer, because the component removes itself; the handle then reads
    // null where a pointer would dangle.
    platform::Handle<ReplaceAnimation> replace = copy->AddComponent<ReplaceAnimation>();
    replace->target = target;
    platform::GameObject* lonely = platform::GameObject::Create("NoTarget");
    platform::Handle<ReplaceAnimation> untargeted = lonely->AddComponent<ReplaceAnimation>();
    Step();
    EXPECT_LT(platform::V3::Distance(copy->transform().position(), Vector3(5.f, 30.f, -2.f)), kEps);
    EXPECT_LT(platform::V3::Distance(copy->transform().forward(), Vector3(1.f, 0.f, 0.f)), kEps);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FALSE(replace) << "removed at the end of its first frame";
    EXPECT_FALSE(untargeted);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "ReplaceAnimation: no target on NoTarget"));
    // Only the component goes; the copy itself has to stay, as it now stands in for the hidden
    // target.
    EXPECT_TRUE(copy->activeSelf());
}

// An obstacle far from the bus holds its colliders out of the world; the bus
// coming near brings back exactly those it held, once.
TEST_F(TrapsTest, AFarObstacleHoldsItsCollidersUntilTheBusComesNear) {
    platform::GameObject* busObject = platform::GameObject::Create("currentBus");
    Bus* bus = busObject->AddComponent<Bus>();
    bus->SetEnabled(false);  // only its place matters here
    platform::GameObject* obstacle = platform::GameObject::Create("Obstacle");
    obstacle->transform().SetPosition({0.f, 0.f, 100.f});
    auto* member = Child(*obstacle, "Member")->AddComponent<platform::BoxCollider>();
    auto* off = Child(*obstacle, "Off")->AddComponent<platform::BoxCollider>();
    // Switched off before ObstacleWake is added, so it is not among the colliders that
    // ObstacleWake holds and must not be brought back with them.
    off->SetEnabled(false);
    platform::Handle<ObstacleWake> wake = obstacle->AddComponent<ObstacleWake>();
    Step();
    EXPECT_FALSE(member->enabled());
    // One unit beyond the wake distance along the ground; the later move to one unit inside it
    // brackets the limit from both sides.
    busObject->transform().SetPosition({0.f, 20.f, 100.f - ObstacleWake::Tuning::kWakeDistance - 1.f});
    RunFor(0.1f);
    EXPECT_FALSE(member->enabled()) << "height does not count, distance over the ground does";
    busObject->transform().SetPosition({0.f, 0.f, 100.f - ObstacleWake::Tuning::kWakeDistance + 1.f});
    Step();
    Step();
    EXPECT_TRUE(member->enabled());
    EXPECT_FALSE(off->enabled()) << "one its obstacle switched off stays off";
    // The component is gone after waking, which is why driving far away again cannot put the
    // colliders back to sleep.
    EXPECT_FALSE(wake);
    busObject->transform().SetPosition({0.f, 0.f, -500.f});
    RunFor(0.1f);
    EXPECT_TRUE(member->enabled()) << "awake for good";
}

}  // namespace
}  // namespace game
