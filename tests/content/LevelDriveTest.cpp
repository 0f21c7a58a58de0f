/*
 * Drives the real journey content from end to end: roads, bus models, helicopters, boarding,
 * crashes and the way from start-up into "Main". A test wires the services, builds the journey
 * objects, writes level and model into the profile and lets the builder create the scene; then the
 * scripted finger holds the screen while frames run until a condition comes true or time is up.
 * Buses and passengers can vanish or be replaced on the way, so they are fetched anew or kept in
 * handles. RagdollWatch measures thrown passengers for the two ragdoll tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bus_journey/AssignTrapType.h"
#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "bus_journey/ColliderLogic.h"
#include "bus_journey/CrowdAIHelicopter.h"
#include "bus_journey/TriggerTrap.h"
#include "bus_journey/JourneyState.h"
#include "content/Content.h"
#include "content/bus/BusContent.h"
#include "content/bus/JourneyObjects.h"
#include "content/effects/EffectContent.h"
#include "content/scenes/MainSceneContent.h"
#include "foundation/GAMEManager.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/ServiceStack.h"

namespace game {
namespace {

// The journey's real templates and objects with scripted input, and physics
// where a test asks for it (driving does not need it).
class LevelDriveTest : public test::GameTest {
protected:
    // isHalted is static, so it is cleared here in case an earlier test left the journey halted.
    LevelDriveTest() {
        Wire(false);
        JourneyState::isHalted = false;
    }
    ~LevelDriveTest() override {
        services.reset();  // before the engine it serves
        engine.reset();
    }

    // Called before BuildJourney by the tests that need it, so that the objects are created with
    // physics already in place.
    void AddPhysics() { Wire(true); }
    void Wire(bool physics) {
        // The old stack must be gone before a new one is attached to the same engine. Assigning
        // alone would build the new one while the old one still served.
        services.reset();
        services = platform::ServiceStack::Headless(
            {.finger = &script, .physics = physics, .audio = false, .render = false, .engine = engine.get()});
    }

    // Effects and bus templates are registered before anything that could ask for them, and the
    // registry object exists before the journey objects are built. The builder is read from the
    // registry last; until then it is null.
    void BuildJourney() {
        content::RegisterEffects();
        content::bus::RegisterBusContent();
        platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>();
        content::bus::BuildJourneyObjects();
        builder = GAMEManager::Instance()->BusManager();
    }

    // Asks the builder each time, because a crash replaces the bus. Null before BuildJourney and
    // whenever no bus stands on the road.
    Bus* CurrentBus() const {
        platform::GameObject* bus = builder ? builder->currentBus() : nullptr;
        return bus ? bus->GetComponent<Bus>() : nullptr;
    }

    // CreatScene takes no arguments: level and bus model reach it through the profile, so both are
    // written first.
    void Build(int level, int model) {
        NewProfile::Instance()->Level(level);
        NewProfile::Instance()->useBusModelId(model);
        builder->CreatScene();
    }
    bool Finished() const { return CurrentBus() && CurrentBus()->isFinished; }

    // Builds the level and holds the screen, by hand, until the end of the road.
    bool PlayLevel(int level, int model, float maxSeconds = 60.f) {
        Build(level, model);
        script.PressButton();
        bool done = RunUntil([&] { return Finished(); }, maxSeconds);
        // Released even when the time ran out, so that the next level starts with the finger up.
        script.ReleaseButton();
        return done;
    }

    void EndLevel() {
        builder->RemoveScene();
        // Gives the removed objects a frame to go before the next level is built or searched.
        Step();
    }

    // Declared before the services that point to it, so it outlives them.
    platform::ScriptedInput script;
    std::unique_ptr<platform::ServiceStack> services;
    BusManager* builder = nullptr;
};

TEST_F(LevelDriveTest, EveryRoadCanBeDrivenToItsEnd) {
    BuildJourney();
    std::vector<int> roadsPlayed;
    for (int level = 1; level <= 22; ++level) {
        int road = builder->RoadIdForLevel(level);
        // Levels can share a road. The 22 levels lead to 21 different ones, so one is skipped
        // here, and the count after the loop would show a change in that mapping.
        if (std::find(roadsPlayed.begin(), roadsPlayed.end(), road) != roadsPlayed.end()) continue;
        roadsPlayed.push_back(road);
        SCOPED_TRACE("level " + std::to_string(level) + ", road " + std::to_string(road));
        ASSERT_TRUE(PlayLevel(level, 0));
        Bus* bus = CurrentBus();
        platform::Transform* finish = builder->currentLine()->transform().Find("Finish");
        // The bus need not stop exactly on the finish; within 2.5 units is near enough.
        EXPECT_LT(platform::V3::Distance(bus->transform().position(), finish->position()), 2.5f);
        EXPECT_TRUE(bus->resetShown);
        EXPECT_TRUE(bus->pickerHidden);
        EXPECT_LT(std::abs(bus->transform().position().y), 0.01f) << "the bus stays on the road";
        EndLevel();
    }
    EXPECT_EQ(roadsPlayed.size(), 21u);
}

// A helicopter stands on the road with its start zone hung under its own
// trigger body: the bus driving in lifts it off before it gets there.
TEST_F(LevelDriveTest, EveryHelicopterLiftsOffWhenTheBusDrivesIntoItsZone) {
    // The start zone is a trigger, which needs physics to notice the bus.
    AddPhysics();
    BuildJourney();
    // Counts the roads with a helicopter, so the test cannot pass by finding none.
    int seen = 0;
    std::vector<int> roadsPlayed;
    for (int level = 1; level <= 22; ++level) {
        int road = builder->RoadIdForLevel(level);
        if (std::find(roadsPlayed.begin(), roadsPlayed.end(), road) != roadsPlayed.end()) continue;
        roadsPlayed.push_back(road);
        Build(level, 0);
        auto helicopters = engine->FindObjectsOfType<CrowdAIHelicopter>();
        if (helicopters.empty()) {
            EndLevel();
            continue;
        }
        SCOPED_TRACE("level " + std::to_string(level));
        ++seen;
        // A crash may destroy the helicopter. The handle then turns empty, where a plain pointer
        // would dangle.
        platform::Handle<CrowdAIHelicopter> heli = helicopters.front();
        platform::GameObject* zone = heli->transform().Find("TriggerTrap")->gameObject();
        EXPECT_LT(std::abs(heli->transform().localPosition().x), 0.01f) << "it stands on the road";
        // Held through everything; a crash ahead of it waits for the fresh bus.
        for (int bus = 0; bus < 4 && heli && !heli->isStartUp; ++bus) {
            script.PressButton();
            platform::Handle<Bus> driving = CurrentBus();
            // A vanished helicopter or bus ends the wait as well, so a loss is noticed at once and
            // not after 60 seconds.
            ASSERT_TRUE(RunUntil([&] { return !heli || heli->isStartUp || !driving || driving->isCrashed || driving->isFinished; },
                                 60.f));
            script.ReleaseButton();
            // A finished bus is not replaced, so there is nothing to wait for; the checks after
            // the loop decide.
            if (driving && driving->isFinished) break;
            // When the old bus is gone and no new one stands yet, both sides are null and the wait
            // goes on.
            RunUntil([&] { return CurrentBus() != driving.get(); }, 6.f);
            Step();
        }
        ASSERT_TRUE(heli) << "a crash took it";
        EXPECT_TRUE(zone->GetComponent<TriggerTrap>()->triggered);
        EXPECT_TRUE(heli->isStartUp);
        EndLevel();
    }
    EXPECT_GT(seen, 0);
}

// Watches thrown passengers' ragdolls: how far each part strays from the
// distance to the part it hangs on, and which of them turned over.
class RagdollWatch {
public:
    // Call this as soon as the passenger is thrown: the distances and the hip rotation taken here
    // are what Gap and Tumbled compare with later.
    void Add(platform::GameObject& passenger) {
        for (auto* joint : passenger.GetComponentsInChildren<platform::CharacterJoint>()) {
            platform::Rigidbody* to = joint->connectedBody.get();
            // A joint tied to nothing is reported and left out, as there is no second part to
            // measure against.
            if (!to) {
                ADD_FAILURE() << joint->gameObject()->name() << " hangs on nothing";
                continue;
            }
            links_.push_back({joint->gameObject(), to->gameObject(),
                              platform::V3::Distance(joint->transform().position(), to->transform().position())});
        }
        platform::Transform* hip = passenger.transform().Find("Model")->Find("Hips");
        hips_.emplace_back(hip->gameObject(), hip->rotation());
    }
    // The largest change in distance over all links, whether the parts moved apart or together. A
    // link that was 0.30 long and is now 0.45 strays by 0.15. Links with a destroyed part are
    // skipped, and with no links the result is 0.
    float Gap() const {
        float worst = 0.f;
        for (const Link& l : links_) {
            if (!l.part || !l.to) continue;
            float d = platform::V3::Distance(l.part->transform().position(), l.to->transform().position());
            worst = std::max(worst, std::abs(d - l.rest));
        }
        return worst;
    }
    int Tumbled() const {
        int n = 0;
        for (const auto& [hip, before] : hips_) {
            // The dot product of two unit quaternions is the cosine of half the angle between
            // them. Below 0.95 that half is over about 18 degrees, so the hips have turned by more
            // than about 36. The absolute value is needed because q and -q are the same rotation.
            if (hip && std::abs(glm::dot(hip->transform().rotation(), before)) < 0.95f) ++n;
        }
        return n;
    }
    // Counts the passengers added, including any that have been destroyed since.
    int Count() const { return static_cast<int>(hips_.size()); }

private:
    struct Link {
        // Handles, because the game may remove a passenger while it is still watched.
        platform::Handle<platform::GameObject> part, to;
        float rest;
    };
    std::vector<Link> links_;
    std::vector<std::pair<platform::Handle<platform::GameObject>, platform::Quaternion>> hips_;
};

class RagdollTest : public LevelDriveTest {
protected:
    // Level 19 meets a train after its first check point; the bus drives there
    // and boards.
    void BoardAtTheFirstStop() {
        AddPhysics();
        BuildJourney();
        Build(19, 0);
        auto stops = engine->FindObjectsOfType<ColliderLogic>();
        ASSERT_FALSE(stops.empty());
        script.PressButton();
        // Whichever stop the bus enters first ends the drive. Lifting the finger right after lets
        // it halt there, so that passengers can board.
        ASSERT_TRUE(RunUntil([&] { return std::any_of(stops.begin(), stops.end(), [](ColliderLogic* c) { return c->busInside; }); },
                             30.f));
        script.ReleaseButton();
        // Boarded passengers become children of the seats, so the child count tells how many are
        // in. Five are enough to go on, and the two seconds after that give others time to follow.
        ASSERT_TRUE(RunUntil([&] { return CurrentBus()->seats->transform().childCount() >= 5; }, 20.f));
        RunFor(2.f);
    }
    // Two seconds of flight and landing: the largest stray on the way, and
    // the stray once they lie still.
    void Fly(RagdollWatch& watch, float& peak, float& after) {
        // 120 frames of 1/60 second. The gap is taken after each frame, because a part can be
        // flung away and pulled back before the end, which the final reading alone would miss.
        peak = 0.f;
        for (int i = 0; i < 120; ++i) {
            Step();
            peak = std::max(peak, watch.Gap());
        }
        after = watch.Gap();
    }
    // Joints give a little under the force of a throw, so the limit in flight is three times the
    // one for bodies at rest.
    static constexpr float kStrayInFlight = 0.3f;
    static constexpr float kStrayAtRest = 0.1f;
};

// A seated passenger sits inside the bus's boxes: thrown out, it must not be
// pushed out of them part by part.
TEST_F(RagdollTest, PassengersThrownByACrashStayInOnePieceAndTumble) {
    BoardAtTheFirstStop();
    script.PressButton();
    ASSERT_TRUE(RunUntil([&] { return CurrentBus() && CurrentBus()->isCrashed; }, 60.f));
    script.ReleaseButton();
    // Taken in the moment of the crash, before a fresh bus takes its place; the list of lost
    // passengers belongs to this one.
    Bus* bus = CurrentBus();
    // With nobody thrown the gap would stay 0 and the limits below would hold without testing
    // anything.
    ASSERT_FALSE(bus->lostPassengers.empty());
    RagdollWatch watch;
    for (const auto& handle : bus->lostPassengers) {
        ASSERT_TRUE(handle.Valid());
        watch.Add(*handle.get());
    }
    float peak = 0.f, after = 0.f;
    Fly(watch, peak, after);
    EXPECT_LT(peak, kStrayInFlight) << "a part was torn off in the air";
    EXPECT_LT(after, kStrayAtRest) << "a part lies apart from its body";
    // Integer division: of 7 passengers at least 4 must have turned, of 8 at least 5.
    EXPECT_GT(watch.Tumbled(), watch.Count() / 2) << "most of them turn over as they fly";
}

TEST_F(RagdollTest, APassengerThrownByALightHitLeavesTheMovingBusInOnePiece) {
    BoardAtTheFirstStop();
    Bus* bus = CurrentBus();
    // Kept as a handle to the passenger itself, since the hit takes it out of the seats and child
    // 0 may then be someone else.
    platform::Handle<platform::GameObject> first = bus->seats->transform().GetChild(0)->gameObject();
    // A wreck on the road a little ahead, as the road's own are built.
    platform::GameObject* wreck = platform::GameObject::Create("Wreck");
    // The trap type sits on the parent, while the tag, the body and the collider sit on the child
    // that the bus touches.
    wreck->AddComponent<AssignTrapType>()->currentTrapType = TrapType::BuildingWreckTrap;
    platform::GameObject* part = platform::GameObject::Create("Part");
    part->transform().SetParent(&wreck->transform(), false);
    part->transform().SetPosition(bus->transform().position() + bus->transform().forward() * 12.f);
    part->SetTag("Trap");
    // Kinematic keeps the part where it is put, and the trigger reports the bus without blocking
    // its way.
    part->AddComponent<platform::Rigidbody>()->SetKinematic(true);
    auto* box = part->AddComponent<platform::BoxCollider>();
    // Two high with its centre at 1, the box reaches from the road up to 2; three wide, it covers
    // 1.5 to either side of the bus's line.
    box->size = {3.f, 2.f, 1.f};
    box->center = {0.f, 1.f, 0.f};
    box->SetTrigger(true);
    script.PressButton();
    // Leaving the seats is the sign of being thrown. The wait also ends if the passenger was
    // destroyed, and the next line tells the two apart.
    ASSERT_TRUE(RunUntil([&] { return !first || first->transform().parent() != &bus->seats->transform(); }, 10.f));
    ASSERT_TRUE(first.Valid());
    RagdollWatch watch;
    watch.Add(*first.get());
    float peak = 0.f, after = 0.f;
    // The finger is still down here, so the bus drives on while the passenger falls, and its boxes
    // could still push against the limbs.
    Fly(watch, peak, after);
    script.ReleaseButton();
    // Tells a light hit from a crash: the passenger is lost but the bus goes on.
    EXPECT_FALSE(bus->isCrashed);
    EXPECT_LT(peak, kStrayInFlight) << "a part was torn off in the air";
    EXPECT_LT(after, kStrayAtRest) << "a part lies apart from its body";
}

TEST_F(LevelDriveTest, EveryBusModelCanBeDrivenToTheEndOfTheFirstRoad) {
    BuildJourney();
    for (int model = 0; model <= 8; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        ASSERT_TRUE(PlayLevel(1, model));
        EXPECT_NE(builder->currentBus()->transform().Find("Bus"), nullptr);
        EXPECT_FALSE(Logged(platform::LogType::Warning, "has no template"));
        EndLevel();
    }
}

TEST_F(LevelDriveTest, TheFirstLevelFillsItsStopsAndEndsAtTheMapPosition) {
    AddPhysics();
    BuildJourney();
    NewProfile::Instance()->Level(1);
    builder->CreatScene();
    auto stops = engine->FindObjectsOfType<ColliderLogic>();
    ASSERT_EQ(stops.size(), 2u);
    for (ColliderLogic* stop : stops) {
        // Each stop of the first level gets 8 to 11 passengers, both ends included.
        EXPECT_GE(stop->peoples.size(), 8u);
        EXPECT_LE(stop->peoples.size(), 11u);
    }
    platform::Transform* finish = builder->currentLine()->transform().Find("Finish");
    platform::GameObject* map = platform::GameObject::Find("MapCreatePos");
    ASSERT_NE(map, nullptr);
    // The finish of the road and the place where the map is created must be the same point, to
    // within a thousandth.
    EXPECT_LT(platform::V3::Distance(finish->position(), map->transform().position()), 1e-3f);
    RunFor(2.f);  // passengers stand still on the ground while they wait
    for (ColliderLogic* stop : stops) {
        for (const auto& p : stop->peoples) EXPECT_NEAR(p->transform().position().y, 0.f, 1e-3f);
    }
}

// The headless run's story of a level: picker hidden, reset shown, end reached.
TEST_F(LevelDriveTest, ThePlayedLevelLogsItsMilestonesInOrder) {
    AddPhysics();
    BuildJourney();
    Build(1, 0);
    // Here the hold comes from script text and not from PressButton, so the reader of such scripts
    // is tested along with the drive.
    ASSERT_TRUE(script.LoadScript("hold 0.5 30\n"));
    ASSERT_TRUE(RunUntil([&] { return Finished(); }, 30.f));
    std::vector<std::string> story;
    for (const auto& l : lines) {
        // rfind with start position 0 can match only at the very beginning, so this keeps the
        // lines that start with "bus: ".
        if (l.text.rfind("bus: ", 0) == 0) story.push_back(l.text);
    }
    // The whole list is compared, so a missing, repeated or swapped milestone fails. The point
    // numbers belong to the road of level 1 and change with its points.
    EXPECT_EQ(story, (std::vector<std::string>{"bus: bus picker hidden after point 2", "bus: reset button shown at point 10",
                                               "bus: end of the road reached at point 43"}));
}

TEST_F(LevelDriveTest, TheMainSceneCarriesTheJourneysObjects) {
    // The content must be registered before the scene is built from it. The scene is built
    // directly here, without going through the start-up.
    content::RegisterAll();
    content::BuildMainScene();
    GAMEManager* registry = GAMEManager::Instance();
    ASSERT_NE(registry->BusManager(), nullptr);
    ASSERT_NE(registry->ObjectPoolManager(), nullptr);
    platform::GameObject* camera = platform::GameObject::FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    // The builder must hold the camera component of the very object tagged "MainCamera", not of a
    // second camera.
    EXPECT_EQ(registry->BusManager()->CameraBus(), camera->GetComponent<Camera_Bus>());
    ASSERT_NE(registry->BusManager()->audioSource.get(), nullptr);
    EXPECT_NE(registry->BusManager()->audioSource->clip, nullptr);
    EXPECT_NE(registry->BusManager()->newController, nullptr);
    registry->BusManager()->CreatScene();
    EXPECT_TRUE(registry->BusManager()->audioSource->isPlaying()) << "the first build starts the journey music";
}

// Until the park starts levels itself, whoever starts one after the start-up
// finds the builder, the camera and the pools of "Main" ready.
TEST_F(LevelDriveTest, AfterTheStartUpTheFirstLevelPlaysInMain) {
    content::RegisterAll();
    platform::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntil([] { return platform::SceneManager::GetActiveScene()->name() == "Main"; }, 20.f));
    Step();
    // The builder comes from the loaded scene, not from BuildJourney, which would create a second
    // registry. The step before gives the new scene's objects a frame to start.
    builder = GAMEManager::Instance()->BusManager();
    ASSERT_NE(builder, nullptr);
    builder->CreatScene();
    double now = engine->clock.unscaledTime;
    // Holds are given in absolute time on the unscaled clock, and the start-up has already used
    // some of it. If it stands at 5, the finger is down from 6 to 65, well past the 30 seconds
    // allowed for the drive.
    script.AddHold(now + 1.0, now + 60.0);
    ASSERT_TRUE(RunUntil([&] { return Finished(); }, 30.f));
    // Exactly one line: the end must be reached and not reported again in later frames.
    EXPECT_EQ(CountLines("bus: end of the road reached at point 43"), 1);
    RunFor(1.f);  // the camera settles behind the stopped bus
    platform::GameObject* camera = platform::GameObject::FindWithTag("MainCamera");
    platform::Vector3 offset = camera->GetComponent<Camera_Bus>()->offset;
    EXPECT_GT(offset.y, 0.f);
    EXPECT_LT(offset.z, 0.f) << "behind and above the bus";
    // The offset is added in world axes without turning it with the bus, and the camera must rest
    // within 0.01 of that place.
    EXPECT_LT(platform::V3::Distance(camera->transform().position(), builder->currentBus()->transform().position() + offset),
              0.01f);
}

}  // namespace
}  // namespace game
