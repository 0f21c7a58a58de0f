/*
 * Builds whole levels in a simulated scene and checks what the builder leaves behind: the road,
 * the bus, the stops with their pooled passengers, the HUD, the camera, the music and the halted
 * flag. The fixture registers the templates and builds the scene, but leaves the level itself to
 * the tests, so that a test can first change the profile, a prefab or a flag that the build reads.
 * Waits such as the one for a replacement bus run on simulated time, which the tests move on with
 * Step and RunFor. Much of the clean-up is checked only after a further Step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bus_journey/ColliderLogic.h"
#include "bus_journey/PeopleControl.h"
#include "bus_journey/support/JourneyTest.h"
#include "foundation/NewProfile.h"
#include "platform/core/Random.h"

namespace game {
namespace {

using platform::Vector3;

class BusManagerTest : public test::JourneyTest {
protected:
    BusManagerTest() {
        test::RegisterTestTemplates();
        BuildScene();
    }

    // Searches the scene anew on each call, so the list follows a rebuild. Pointers kept from an
    // earlier call belong to the road that stood at that time.
    std::vector<ColliderLogic*> CheckPoints() const { return engine->FindObjectsOfType<ColliderLogic>(); }
    // Needs a built level, because currentLine() is null once the level has been removed.
    platform::Transform* Road() const { return &builder->currentLine()->transform(); }
    Vector3 PathPoint(int i) const {
        // The renderer's positions are local to the line object, so they have to go through its
        // transform before they can be compared with the world position of a bus.
        auto* line = Road()->Find("PathLine")->gameObject()->GetComponent<platform::LineRenderer>();
        return line->transform().TransformPoint(line->GetPosition(i));
    }
    // Counts the passengers the pool has ever made, not those waiting in it. Comparing it with the
    // number standing on the road tells reuse from new creation.
    int PooledCount() const { return pools->FindPool<platform::Transform>("Peoples")->CreatedCount(); }
};

struct LevelRoad {
    int level;
    int road;
};

// Levels up to 1 share the first entry. Levels 2 to 22 read the order one by one, and from 23 on
// it repeats without its first entry, a period of 21: level 23 gives road 10 like level 2, level
// 43 gives 16 like level 22, and level 44 gives 10 again. Level 17 shows that road 21 also occurs
// later in the order, so leaving out the first entry loses no road.
TEST_F(BusManagerTest, PicksTheRoadOfTheLevelFromTheOrderAndCyclesWithoutTheFirstEntry) {
    const LevelRoad table[] = {{-3, 21}, {0, 21}, {1, 21}, {2, 10}, {3, 13}, {11, 1},  {16, 6},
                               {17, 21}, {22, 16}, {23, 10}, {24, 13}, {43, 16}, {44, 10}};
    for (const LevelRoad& row : table) EXPECT_EQ(builder->RoadIdForLevel(row.level), row.road) << "level " << row.level;
    std::set<int> used(builder->roadOrder.begin(), builder->roadOrder.end());
    // Taken together, 21 different numbers with 1 as the smallest and 21 as the largest mean that
    // every road from 1 to 21 is in the order.
    EXPECT_EQ(used.size(), 21u);
    EXPECT_EQ(*used.begin(), 1);
    EXPECT_EQ(*used.rbegin(), 21);
}

TEST_F(BusManagerTest, BuildPutsTheFinishOnTheMapAndTheBusOnPointZeroUnderTheCamera) {
    NewProfile::Instance()->Level(2);
    builder->CreatScene();

    ASSERT_NE(builder->currentLine(), nullptr);
    EXPECT_EQ(builder->currentLine()->tag(), "Road10");
    // The road is placed by its end: its Finish child has to coincide with the map, wherever that
    // puts point 0. The bus is therefore compared with PathPoint(0) and not with a constant.
    EXPECT_LT(platform::V3::Distance(Road()->Find("Finish")->position(), map->transform().position()), 1e-4f);

    Bus* bus = CurrentBus();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->gameObject()->name(), "currentBus");
    EXPECT_EQ(Bus::Instance.get(), bus);
    ASSERT_EQ(bus->Lines.size(), 1u);
    EXPECT_TRUE(bus->isStarted);
    EXPECT_EQ(bus->current, 0);
    EXPECT_LT(platform::V3::Distance(bus->transform().position(), PathPoint(0)), 1e-4f);
    EXPECT_LT(platform::V3::Distance(bus->transform().forward(), Vector3(0.f, 0.f, 1.f)), 1e-4f);
    EXPECT_EQ(busCamera->target.get(), bus->gameObject());
    EXPECT_LT(platform::V3::Distance(busCamera->transform().position(), bus->transform().position() + busCamera->offset),
              1e-4f);
}

TEST_F(BusManagerTest, EveryCheckPointGetsItsOwnEightToElevenPassengersStandingAroundItsAnchor) {
    // A set seed makes the drawn passenger counts and places the same on every run.
    platform::Random::InitState(7);
    builder->CreatScene();
    auto points = CheckPoints();
    ASSERT_EQ(points.size(), 3u);
    size_t total = 0;
    std::set<size_t> counts;
    for (ColliderLogic* cp : points) {
        EXPECT_EQ(cp->tran.get(), builder->currentBus());
        ASSERT_GE(cp->peoples.size(), 8u);
        ASSERT_LE(cp->peoples.size(), 11u);
        total += cp->peoples.size();
        counts.insert(cp->peoples.size());
        // The stop's first child is the anchor. Passengers stand in a strip beside it, from -2 to
        // 0 in x and from -2 to 2 in z, at the anchor's own height.
        platform::Transform* anchor = cp->transform().GetChild(0);
        for (const auto& entry : cp->peoples) {
            PeopleControl* p = entry.get();
            ASSERT_NE(p, nullptr);
            Vector3 offset = p->transform().position() - anchor->position();
            EXPECT_GE(offset.x, -2.f - 1e-4f);
            EXPECT_LE(offset.x, 0.f + 1e-4f);
            EXPECT_NEAR(offset.y, 0.f, 1e-4f);
            EXPECT_GE(offset.z, -2.f - 1e-4f);
            EXPECT_LE(offset.z, 2.f + 1e-4f);
            // Compared without a tolerance: the start position has to be taken after the passenger
            // has reached its final place, otherwise the two would differ by the random offset.
            EXPECT_EQ(p->startPos, p->transform().position());
            EXPECT_FALSE(p->isSuccess);
            EXPECT_TRUE(p->gameObject()->activeSelf());
            platform::Transform& t = p->transform();
            EXPECT_FALSE(t.GetChild(0)->GetChild(0)->gameObject()->activeSelf()) << "the mark stays hidden";
            // The argument true also reaches parts on inactive objects. Body parts must be
            // kinematic and the colliders on the jointed parts off, so that physics does not pull
            // at a figure which the animator is posing.
            for (auto* body : p->gameObject()->GetComponentsInChildren<platform::Rigidbody>(true)) EXPECT_TRUE(body->isKinematic());
            for (auto* joint : p->gameObject()->GetComponentsInChildren<platform::CharacterJoint>(true)) {
                EXPECT_FALSE(joint->gameObject()->GetComponent<platform::BoxCollider>()->enabled());
            }
            auto* animator = p->gameObject()->GetComponentInChildren<platform::Animator>();
            EXPECT_EQ(animator->runtimeAnimatorController(), controller);
            EXPECT_TRUE(animator->enabled());
        }
    }
    // Three stops with 8 to 11 passengers each give 24 to 33.
    EXPECT_GE(total, 24u);
    EXPECT_LE(total, 33u);
    // On a first build the pool has made exactly as many passengers as are standing, so none was
    // created and then left unused.
    EXPECT_EQ(PooledCount(), static_cast<int>(total));
}

// No seed is set here; the number of draws carries the test. If the draws are uniform, 90 stops
// miss one of the four counts, or 600 passengers one of the 22 templates, with a chance far below
// one in a billion.
TEST_F(BusManagerTest, DrawsCoverBothEndsOfThePassengerCountAndTemplateNumber) {
    std::set<int> counts;
    std::set<std::string> templates;
    for (int n = 1; n <= 22; ++n) {
        // Each template gets a tag of its own, so that a finished passenger shows which one it
        // came from. The number is captured by value because the function runs later, when the
        // prefab is instantiated and the loop variable is gone.
        platform::Resources::RegisterPrefab("Prefabs/PeoPleBus/" + std::to_string(n), [n](platform::GameObject& root) {
            test::BuildTestPassenger(root);
            root.SetTag("P" + std::to_string(n));
        });
    }
    for (int round = 0; round < 30; ++round) {
        builder->CreatScene();
        for (ColliderLogic* cp : CheckPoints()) counts.insert(static_cast<int>(cp->peoples.size()));
        builder->RemoveScene();
        Step();
    }
    // The rounds above can leave no more than one level's passengers in the pool, at most 33, so
    // nearly all of these calls have to draw a template.
    for (int round = 0; round < 600; ++round) templates.insert(builder->CreatePassengerInstance()->gameObject()->tag());
    EXPECT_EQ(counts, (std::set<int>{8, 9, 10, 11}));
    EXPECT_EQ(templates.size(), 22u);
    EXPECT_TRUE(templates.count("P1") && templates.count("P22"));
}

// Dirties every passenger of one level, sends them all back to the pool by two different ways, and
// builds again to see that nothing of the old state comes through.
TEST_F(BusManagerTest, ReusedPassengersAreResetLikeFreshOnes) {
    builder->CreatScene();
    int made = PooledCount();
    // Everything a journey may leave on a passenger.
    for (ColliderLogic* cp : CheckPoints()) {
        bool boarded = false;
        for (const auto& entry : cp->peoples) {
            PeopleControl* p = entry.get();
            p->transform().GetChild(0)->GetChild(0)->gameObject()->SetActive(true);
            p->gameObject()->GetComponentInChildren<platform::Animator>()->SetFloat("speed", 20.f);
            p->gameObject()->GetComponentInChildren<platform::Rigidbody>(true)->SetKinematic(false);
            p->transform().SetRotation(platform::Euler(0.f, 90.f, 0.f));
            // Every other one boarded and was thrown out: the bus, not the check point, gives it back.
            boarded = !boarded;
            // The flag is flipped before this check, so entries 0, 2, 4 and so on are given back
            // here, while 1, 3, 5 and so on are left for the stop to return.
            if (!boarded) continue;
            p->isSuccess = true;
            p->gameObject()->SetActive(false);
            pools->ReturnToParent<platform::Transform>("Peoples", &p->transform());
        }
    }
    builder->RemoveScene();
    Step();  // the road goes and its check points give their passengers back
    // The boarded ones are still listed in their stop's peoples, so the stop has to leave them out
    // when it gives back the rest. The queue must hold each passenger once: a lost one would make
    // the count too small, one queued twice too large.
    EXPECT_EQ(pools->FindPool<platform::Transform>("Peoples")->QueuedCount(), made);

    builder->CreatScene();
    // The second level may need more passengers than the first, for example 31 after 26, and then
    // only the 5 extra ones are made. Without reuse the count would be at least 48, two levels of
    // 24.
    EXPECT_LE(PooledCount(), std::max(made, 33)) << "passengers come from the pool first";
    for (ColliderLogic* cp : CheckPoints()) {
        platform::Transform* anchor = cp->transform().GetChild(0);
        for (const auto& entry : cp->peoples) {
            PeopleControl* p = entry.get();
            EXPECT_FALSE(p->isSuccess);
            EXPECT_FALSE(p->transform().GetChild(0)->GetChild(0)->gameObject()->activeSelf());
            EXPECT_EQ(p->gameObject()->GetComponentInChildren<platform::Animator>()->GetFloat("speed"), 0.f);
            EXPECT_TRUE(p->gameObject()->GetComponentInChildren<platform::Rigidbody>(true)->isKinematic());
            // The quarter turn given above must be gone: a reused passenger takes the rotation of
            // its new anchor.
            EXPECT_LT(platform::AngleBetween(p->transform().rotation(), anchor->rotation()), 0.01f);
            EXPECT_EQ(p->startPos, p->transform().position());
            EXPECT_TRUE(p->gameObject()->activeInHierarchy());
        }
    }
}

TEST_F(BusManagerTest, WithoutCheckPointsTheBuildStopsAfterTheBusAndLeavesHudAndMusic) {
    test::TestRoad bare;
    bare.checkPointContainer = false;
    // Replaces the roads registered by the fixture, and has to come before the build that
    // instantiates one of them. The stops are handled after the bus and before the HUD and the
    // music, which is why the bus exists below while the other two stay off.
    test::RegisterTestRoads(bare);
    builder->CreatScene();
    EXPECT_NE(CurrentBus(), nullptr);
    EXPECT_EQ(CountLines("CheckPoints 为null"), 1);
    EXPECT_TRUE(CheckPoints().empty());
    EXPECT_FALSE(hud->BusUI->activeSelf());
    EXPECT_FALSE(hud->SliderUI->activeSelf());
    EXPECT_FALSE(music->enabled());
}

TEST_F(BusManagerTest, BuildOpensTheBusHudWithTheLevelAndTheMusic) {
    NewProfile::Instance()->Level(4);
    builder->CreatScene();
    EXPECT_TRUE(hud->BusUI->activeSelf());
    EXPECT_TRUE(hud->StapToStart->activeSelf());
    EXPECT_TRUE(hud->SliderUI->activeSelf());
    EXPECT_EQ(hud->SliderUI->GetComponentInChildren<platform::Text>()->text, "4");
    EXPECT_TRUE(music->enabled());
}

TEST_F(BusManagerTest, BuildingClearsTheJourneyHaltedFlagFirst) {
    JourneyState::isHalted = true;
    builder->CreatScene();
    EXPECT_FALSE(JourneyState::isHalted);
    // The cleared flag alone would not show that the level is playable, so the bus is also driven:
    // a halted bus would still stand on point 0 after half a second.
    pointer.PressButton();
    RunFor(0.5f);
    EXPECT_GT(CurrentBus()->current, 0) << "the new level drives";
}

TEST_F(BusManagerTest, AStoredBusModelWithoutTemplateFallsBackToModelZero) {
    // No template is registered for this number. The fallback applies to the built bus only and
    // must not be written back to the profile.
    NewProfile::Instance()->useBusModelId(42);
    builder->CreatScene();
    ASSERT_NE(CurrentBus(), nullptr);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "bus model 42 has no template; model 0 is used"));
    EXPECT_EQ(NewProfile::Instance()->useBusModelId(), 42) << "the stored choice is left alone";
}

// The template already carries a Bus, so the component the builder wants to add is refused. The
// object remains as the current bus, but the steps that depend on the new component, its line,
// name and camera target, are left out. The Bus found below is the template's own.
TEST_F(BusManagerTest, ABusTemplateThatRefusesTheComponentGetsNoLineNameOrCamera) {
    platform::Resources::RegisterPrefab("Prefabs/Bus/0", [](platform::GameObject& root) {
        test::BuildTestBus(root);
        root.AddComponent<Bus>();
    });
    builder->CreatScene();
    platform::GameObject* bus = builder->currentBus();
    ASSERT_NE(bus, nullptr);
    EXPECT_NE(bus->name(), "currentBus");
    EXPECT_TRUE(bus->GetComponent<Bus>()->Lines.empty());
    EXPECT_EQ(busCamera->target.get(), nullptr);
    EXPECT_EQ(CheckPoints().size(), 3u) << "the rest of the build goes on";
}

TEST_F(BusManagerTest, ANewBusNowReplacesTheOldOneOnThatPointAndRetargetsTheCheckPoints) {
    builder->CreatScene();
    Bus* old = CurrentBus();
    // Gives the old bus a state that the replacement must not inherit: it has to start unpressed,
    // at speed 0 and on the first line.
    old->isPressed = true;
    old->currentSpeed = 12.f;
    platform::GameObject* fresh = builder->CreateNewBusNow(7);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(old->gameObject()->IsDestroyed());
    Bus* bus = fresh->GetComponent<Bus>();
    EXPECT_EQ(Bus::Instance.get(), bus);
    EXPECT_EQ(bus->current, 7);
    EXPECT_FALSE(bus->isPressed);
    EXPECT_EQ(bus->currentSpeed, 0.f);
    EXPECT_EQ(bus->lineIndex, 0);
    EXPECT_LT(platform::V3::Distance(fresh->transform().position(), PathPoint(7)), 1e-4f);
    for (ColliderLogic* cp : CheckPoints()) EXPECT_EQ(cp->tran.get(), fresh);
    EXPECT_EQ(busCamera->target.get(), fresh);
    // Checked again after a frame, because the clean-up of the old bus must not clear the instance
    // which the new one has already taken over.
    Step();
    EXPECT_EQ(Bus::Instance.get(), bus);
    EXPECT_EQ(engine->FindObjectsOfType<Bus>().size(), 1u);
}

TEST_F(BusManagerTest, ANewBusNowWithoutALevelCreatesNothing) {
    EXPECT_EQ(builder->CreateNewBusNow(0), nullptr);
    EXPECT_TRUE(engine->FindObjectsOfType<Bus>().empty());
    EXPECT_TRUE(Logged(platform::LogType::Warning, "no level to put a bus on"));
}

// The replacement stands ten points before the crash but never before point 0: 25 gives 15 and 11
// gives 1, while 10 and 7 both give 0.
struct CrashCase {
    int crashPoint;
    int replacementPoint;
};

TEST_F(BusManagerTest, ACrashBringsTheReplacementTenPointsBackAfterFourSeconds) {
    for (CrashCase c : {CrashCase{7, 0}, CrashCase{25, 15}, CrashCase{10, 0}, CrashCase{11, 1}}) {
        builder->CreatScene();
        platform::GameObject* crashed = builder->currentBus();
        platform::GameObject* trap = platform::GameObject::Create("Trap");
        // The test sets the flag itself. It must stay set for the whole wait, and it is the
        // arrival of the replacement that clears it.
        JourneyState::isHalted = true;
        builder->CreateNewBus(c.crashPoint, trap);
        // 3.9 seconds and then another 0.2 bracket the four-second wait: the crashed bus is still
        // current at 3.9 and replaced by 4.1.
        RunFor(3.9f);
        EXPECT_EQ(builder->currentBus(), crashed) << "crash at " << c.crashPoint;
        EXPECT_TRUE(JourneyState::isHalted);
        RunFor(0.2f);
        ASSERT_NE(CurrentBus(), nullptr);
        EXPECT_NE(builder->currentBus(), crashed);
        EXPECT_EQ(CurrentBus()->current, c.replacementPoint) << "crash at " << c.crashPoint;
        EXPECT_FALSE(JourneyState::isHalted);
        Step();
        EXPECT_EQ(platform::GameObject::Find("Trap"), nullptr);
        // Each case starts from a new level, so neither the replacement bus nor its position
        // carries over into the next one.
        builder->RemoveScene();
        Step();
    }
}

// The first crash alone would bring a bus to point 10 at 4 s. The second one, at 2 s, cancels that
// and is due at 6 s, so at 4.5 s the first bus is still there and at 6.5 s the new one stands on
// 15 - 10 = 5. The last five seconds show that nothing else was waiting.
TEST_F(BusManagerTest, ASecondCrashBeforeTheReplacementRestartsTheWaitWithOneReplacement) {
    builder->CreatScene();
    builder->CreateNewBus(20, nullptr);
    RunFor(2.f);
    builder->CreateNewBus(15, nullptr);
    RunFor(2.5f);  // the first one would have come by now
    EXPECT_EQ(CurrentBus()->current, 0) << "still the first bus";
    RunFor(2.f);
    EXPECT_EQ(CurrentBus()->current, 5);
    RunFor(5.f);
    EXPECT_EQ(engine->FindObjectsOfType<Bus>().size(), 1u);
    EXPECT_EQ(CurrentBus()->current, 5) << "no second replacement";
}

TEST_F(BusManagerTest, RemovingTheLevelDuringTheReplacementWaitLeavesNoBusAndTheFlagClear) {
    builder->CreatScene();
    JourneyState::isHalted = true;
    builder->CreateNewBus(12, nullptr);
    RunFor(1.f);
    // The level goes 1 s into the wait, and the flag has to be clear at once, since no replacement
    // will come to clear it. The five seconds that follow run past the moment when the bus would
    // have appeared.
    builder->RemoveScene();
    EXPECT_FALSE(JourneyState::isHalted);
    RunFor(5.f);
    EXPECT_TRUE(engine->FindObjectsOfType<Bus>().empty());
    EXPECT_EQ(builder->currentBus(), nullptr);
    EXPECT_EQ(builder->currentLine(), nullptr);
    EXPECT_FALSE(JourneyState::isHalted);
}

TEST_F(BusManagerTest, EmojisSitUnderTheirParentAndGoAfterThreeSeconds) {
    builder->CreatScene();
    platform::Transform* head = CurrentBus()->transform().GetChild(0);
    Vector3 place = head->position() + Vector3(1.f, 0.f, 0.f);
    builder->CreatePhiz(PhizType::yawn, head, place);
    builder->CreatePhiz(PhizType::angry, head, place);
    // A value outside the known kinds must neither fail nor leave an empty child behind, so the
    // head ends up with two children from three calls.
    builder->CreatePhiz(static_cast<PhizType>(7), head, place);
    ASSERT_EQ(head->childCount(), 2) << "an unknown kind makes nothing";
    platform::Transform* yawn = head->GetChild(0);
    // The place is given in world coordinates and has to survive the parenting under the head.
    EXPECT_LT(platform::V3::Distance(yawn->position(), place), 1e-4f);
    EXPECT_EQ(yawn->localScale(), Vector3(2.f));
    EXPECT_EQ(head->GetChild(1)->localScale(), Vector3(1.f));
    // 2.9 s and then 3.1 s bracket the life of three seconds.
    RunFor(2.9f);
    EXPECT_EQ(head->childCount(), 2);
    RunFor(0.2f);
    EXPECT_EQ(head->childCount(), 0);
}

TEST_F(BusManagerTest, StoppingTheBuildersRoutinesCancelsTheReplacementAndTheEmojiCleanUp) {
    builder->CreatScene();
    platform::Transform* head = CurrentBus()->transform().GetChild(0);
    builder->CreatePhiz(PhizType::angryscream, head, head->position());
    builder->CreateNewBus(5, nullptr);
    // The wait for the bus and the removal of the emoji are both routines of the builder, so one
    // call ends both. Five seconds outlast either delay; the emoji then stays and the first bus
    // keeps its place.
    builder->StopAllRoutines();
    RunFor(5.f);
    EXPECT_EQ(head->childCount(), 1);
    EXPECT_EQ(CurrentBus()->transform().GetChild(0), head) << "the bus was not replaced";
}

TEST_F(BusManagerTest, MusicCallsBeforeAnyBuildUseTheSourceTakenAtCreation) {
    EXPECT_EQ(builder->audioSource.get(), music);
    // Enabled by hand, because no level build has switched the source on and a disabled source
    // does not play.
    music->SetEnabled(true);
    builder->OpenOrCloseAudioSource(true);
    EXPECT_TRUE(music->isPlaying());
    RunFor(2.f);
    builder->OpenOrCloseAudioSource(false);
    EXPECT_FALSE(music->isPlaying());
    RunFor(1.f);
    builder->OpenOrCloseAudioSource(true);
    EXPECT_TRUE(music->isPlaying());
    // Two seconds had been played before the music was switched off. Resuming from a pause would
    // read about 2 here, a restart reads nearly 0.
    EXPECT_LT(music->time(), 0.05f) << "restarts from the beginning, not from the pause";
}

TEST_F(BusManagerTest, SwitchingOnPlayingMusicDoesNotRestartIt) {
    // The level build, the park's start and the loader's end all switch the
    // journey music on; heard, that would be three starts in a second.
    music->playOnEnable = true;  // as the scene has it
    music->SetEnabled(true);
    RunFor(0.5f);
    builder->OpenOrCloseAudioSource(true);
    park->PlayInitMusic(false);
    EXPECT_TRUE(music->isPlaying());
    // Half a second has already been played, so a position above 0.4 is only possible if neither
    // of the two calls began the music again.
    EXPECT_GT(music->time(), 0.4f) << "restarted instead of playing on";
}

TEST_F(BusManagerTest, ABuilderWithoutMusicIgnoresMusicCalls) {
    // This builder's object has no audio source, so the reference stays null and both calls have
    // to do nothing.
    auto* bare = platform::GameObject::Create("Bare")->AddComponent<BusManager>();
    bare->OpenOrCloseAudioSource(true);
    bare->OpenOrCloseAudioSource(false);
    EXPECT_EQ(bare->audioSource.get(), nullptr);
}

TEST_F(BusManagerTest, TheSwitchToTheParkEndsTheJourneyAndStartsThePark) {
    builder->CreatScene();
    // Movement and the play group are switched off first, so that the checks below can only pass
    // if the switch to the park turns them on.
    player->enableMove = false;
    playGroup->gameObject()->SetActive(false);
    builder->ToggleSceneToPark();
    Step();
    EXPECT_TRUE(engine->FindObjectsOfType<Bus>().empty());
    EXPECT_EQ(builder->currentLine(), nullptr);
    EXPECT_FALSE(busCamera->enabled());
    EXPECT_TRUE(parkCamera->enabled());
    EXPECT_TRUE(player->enableMove);
    EXPECT_TRUE(NewProfile::Instance()->InPark());
    EXPECT_TRUE(playGroup->gameObject()->activeSelf());
    EXPECT_TRUE(parkMusic->isPlaying());
}

TEST_F(BusManagerTest, BuildingOverARunningLevelRemovesTheOldOneFirst) {
    builder->CreatScene();
    platform::GameObject* oldRoad = builder->currentLine();
    builder->CreatScene();
    EXPECT_TRUE(oldRoad->IsDestroyed());
    EXPECT_TRUE(Logged(platform::LogType::Warning, "a level is still built"));
    // Runs before the next Step on purpose: already within the same frame, a search must not find
    // stops of the old road.
    for (ColliderLogic* cp : CheckPoints()) {
        EXPECT_TRUE(cp->transform().IsChildOf(&builder->currentLine()->transform())) << "the new road's stops";
    }
    Step();
    EXPECT_EQ(engine->FindObjectsOfType<Bus>().size(), 1u);
    EXPECT_EQ(CheckPoints().size(), 3u);
}

TEST_F(BusManagerTest, ADestroyedBusGivesItsLostPassengersBackAndTakesItsDebrisAlong) {
    builder->CreatScene();
    Bus* bus = CurrentBus();
    PeopleControl* thrown = CheckPoints()[0]->peoples[0].get();
    // Cleared from the stop and detached from its parent, the passenger is known only to the bus
    // through lostPassengers. If it returns to the pool, the bus has returned it.
    CheckPoints()[0]->peoples.clear();
    thrown->transform().SetParent(nullptr);
    bus->lostPassengers.push_back(thrown->gameObject());
    platform::GameObject* piece = platform::GameObject::Create("Piece");
    bus->debris.push_back(piece);
    // Replacing the bus destroys the old one, and that has to hand back its lost passengers and
    // destroy its debris.
    builder->CreateNewBusNow(0);
    Step();
    EXPECT_FALSE(thrown->gameObject()->activeSelf());
    EXPECT_TRUE(pools->FindPool<platform::Transform>("Peoples")->Contains(&thrown->transform()));
    EXPECT_EQ(platform::GameObject::Find("Piece"), nullptr);
}

TEST_F(BusManagerTest, RegistersItselfAndItsCameraWithTheRegistry) {
    EXPECT_EQ(registry->BusManager(), builder);
    EXPECT_EQ(builder->CameraBus(), busCamera);
}

}  // namespace
}  // namespace game
