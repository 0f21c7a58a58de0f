/*
 * Drives named pools through their manager. Creating a pool gives it a root object in the scene;
 * items are then taken by name, made by a factory when none is idle, and given back under that
 * root. Names are matched in upper case, so any spelling reaches the same pool. Each pool reports
 * its created and queued counts, and the manager keeps the last report in allPoolName, while
 * refused calls end up in the fixture's error log. Every test has its own engine, manager and
 * count of items made.
 */
#include "foundation/ObjectPoolManager.h"

#include "foundation/GAMEManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "foundation/support/ErrorLog.h"

using namespace game;
using platform::GameObject;
using platform::Vector3;

namespace {

class Passenger : public platform::Component {};

using Errors = test::ErrorLog;

class PoolManager : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the first game
    // object is created.
    PoolManager() { manager = GameObject::Create("Pools")->AddComponent<ObjectPoolManager>(); }

    // A passenger made somewhere in the world, as the level builder does.
    Passenger* MakePassenger() {
        // Tells a new item from a reused one: a take that finds an idle item leaves the count
        // alone.
        ++made;
        GameObject* go = GameObject::Create("passenger");
        // Away from the origin, so a take that moved the item would be noticed.
        go->transform().SetPosition(Vector3(3.f, 0.f, 7.f));
        return go->AddComponent<Passenger>();
    }
    ObjectPool<Passenger>::Factory Factory() {
        return [this] { return MakePassenger(); };
    }
    // CustomGetT also puts a new item under the pool's root; GetT, used directly in some tests,
    // does not touch the parent.
    Passenger* Take(const std::string& name) { return manager->CustomGetT<Passenger>(name, Factory()); }

    platform::Engine engine;
    Errors errors;
    ObjectPoolManager* manager = nullptr;
    int made = 0;
};

TEST_F(PoolManager, RegistersItselfWithTheSceneRegistryWhenCreated) {
    // Nothing in this test makes a GAMEManager; creating the pool manager has to be enough.
    ASSERT_NE(GAMEManager::Instance(), nullptr);
    EXPECT_EQ(GAMEManager::Instance()->ObjectPoolManager(), manager);
}

TEST_F(PoolManager, CreatingAPoolMakesItsRootAndBookkeeping) {
    manager->CreateObjectPool<Passenger>("Peoples");
    GameObject* root = manager->PoolRoot("Peoples");
    ASSERT_NE(root, nullptr);
    // The root keeps the spelling it was given, while the pool's name and its key in allPoolName
    // are in upper case.
    EXPECT_EQ(root->name(), "Peoples");
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(root->transform().position(), Vector3(0.f));
    ASSERT_NE(manager->FindPool<Passenger>("Peoples"), nullptr);
    EXPECT_EQ(manager->FindPool<Passenger>("Peoples")->Name(), "PEOPLES");
    // The pair is created count first, queued count second.
    EXPECT_EQ(manager->allPoolName.at("PEOPLES"), (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(PoolManager, AnObjectOfThePoolsNameInTheSceneBecomesItsRoot) {
    GameObject* existing = GameObject::Create("Peoples");
    manager->CreateObjectPool<Passenger>("Peoples");
    EXPECT_EQ(manager->PoolRoot("Peoples"), existing);
}

TEST_F(PoolManager, CreatingAPoolAgainInAnotherCaseChangesNothing) {
    manager->CreateObjectPool<Passenger>("peoples");
    ObjectPool<Passenger>* first = manager->FindPool<Passenger>("peoples");
    manager->CreateObjectPool<Passenger>("Peoples");
    // The message repeats the spelling of the refused call, not that of the pool that exists.
    EXPECT_EQ(errors.texts, (std::vector<std::string>{"Peoples已经存在"}));
    EXPECT_EQ(manager->FindPool<Passenger>("Peoples"), first);
    EXPECT_EQ(manager->allPoolName.size(), 1u);
    // The existing root is called "peoples", so an object with a capital P could only be a second
    // root.
    EXPECT_EQ(GameObject::Find("Peoples"), nullptr);  // no second root
}

TEST_F(PoolManager, NamesMatchWithoutRegardToCase) {
    manager->CreateObjectPool<Passenger>("Peoples");
    for (const char* name : {"Peoples", "peoples", "PEOPLES", "pEoPlEs"}) {
        SCOPED_TRACE(name);
        Passenger* p = Take(name);
        ASSERT_NE(p, nullptr);
        manager->ReturnToParent(name, p);
        EXPECT_EQ(Take("Peoples"), p);
        manager->ReturnToParent("Peoples", p);
    }
    // Four spellings with two takes each, and still one item: every give-back reached the queue
    // that the next take read.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(errors.texts.empty());
    // One name of equal length and one that is a mere prefix: ignoring case must not turn into a
    // partial match.
    EXPECT_EQ(manager->FindPool<Passenger>("Peoplez"), nullptr);
    EXPECT_EQ(manager->FindPool<Passenger>("People"), nullptr);
}

TEST_F(PoolManager, TakingFromAnEmptyPoolMakesOneUnderTheRootWhereItStood) {
    manager->CreateObjectPool<Passenger>("Peoples");
    // The root is moved off the origin to show that the new item keeps its world position.
    // Carrying (3, 0, 7) over as a local offset would put it at (13, 0, 7).
    manager->PoolRoot("Peoples")->transform().SetPosition(Vector3(10.f, 0.f, 0.f));
    Passenger* p = Take("Peoples");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(p->transform().parent(), &manager->PoolRoot("Peoples")->transform());
    EXPECT_EQ(p->transform().position(), Vector3(3.f, 0.f, 7.f));
    EXPECT_EQ(manager->FindPool<Passenger>("Peoples")->CreatedCount(), 1);
    EXPECT_EQ(manager->allPoolName.at("PEOPLES"), (std::array<int, 2>{1, 0}));
}

TEST_F(PoolManager, GivingBackHidesAndReparentsAndTheNextTakeReusesIt) {
    manager->CreateObjectPool<Passenger>("Peoples");
    Passenger* p = Take("Peoples");
    GameObject* bus = GameObject::Create("currentBus");
    bus->transform().SetPosition(Vector3(0.f, 0.f, 50.f));
    p->transform().SetParent(&bus->transform(), false);
    // Read after the move to the bus, so the check below compares with the place where the item
    // was given back, not where it was made.
    const Vector3 where = p->transform().position();

    manager->ReturnToParent("Peoples", p);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->transform().parent(), &manager->PoolRoot("Peoples")->transform());
    EXPECT_EQ(p->transform().position(), where);
    EXPECT_EQ(manager->FindPool<Passenger>("Peoples")->QueuedCount(), 1);

    EXPECT_EQ(Take("Peoples"), p);
    EXPECT_EQ(made, 1);
}

TEST_F(PoolManager, AnItemGivenBackTwiceIsIgnoredTheSecondTime) {
    manager->CreateObjectPool<Passenger>("Peoples");
    Passenger* p = Take("Peoples");
    manager->ReturnToParent("Peoples", p);
    // A second owner still holds it and moves it before giving it back too.
    GameObject* elsewhere = GameObject::Create("elsewhere");
    p->transform().SetParent(&elsewhere->transform());
    manager->ReturnToParent("peoples", p);

    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_NE(errors.texts[0].find("twice"), std::string::npos);
    // The refused call must not pull the item away from its present owner, so the parent stays as
    // it was.
    EXPECT_EQ(p->transform().parent(), &elsewhere->transform());
    EXPECT_EQ(manager->FindPool<Passenger>("Peoples")->QueuedCount(), 1);
    // With one queue entry, only the first take gets the item and the second makes a new one. Two
    // entries would hand the same passenger to two owners.
    Passenger* first = Take("Peoples");
    Passenger* second = Take("Peoples");
    EXPECT_EQ(first, p);
    EXPECT_NE(second, p);
}

TEST_F(PoolManager, AGivenBackItemDestroyedWithItsSceneIsNeverHandedOut) {
    manager->CreateObjectPool<Passenger>("Peoples");
    Passenger* p = Take("Peoples");
    manager->ReturnToParent("Peoples", p);
    // No frame runs after this, so the object is only marked when the next take has to pass it
    // over.
    platform::Destroy(p->gameObject());
    Passenger* next = Take("Peoples");
    EXPECT_NE(next, p);
    EXPECT_EQ(made, 2);
}

TEST_F(PoolManager, UnknownPoolsTakeAndStoreNothing) {
    GameObject* holder = GameObject::Create("holder");
    Passenger* p = MakePassenger();
    p->transform().SetParent(&holder->transform());
    // The passenger above was made by hand and counted; from here the count shows only factory
    // calls.
    made = 0;

    EXPECT_EQ(Take("Nope"), nullptr);
    EXPECT_EQ(manager->GetT<Passenger>("Nope"), nullptr);
    manager->ReturnToParent("Nope", p);
    manager->ReturnT("Nope", p);

    EXPECT_EQ(made, 0);
    // One error from each of the four calls, with the name as the caller wrote it.
    EXPECT_EQ(errors.texts, std::vector<std::string>(4, "Nope不存在"));
    EXPECT_EQ(p->transform().parent(), &holder->transform());
    // A refused give-back must not hide the item, or it would vanish from the scene without being
    // in any pool.
    EXPECT_TRUE(p->gameObject()->activeSelf());
}

TEST_F(PoolManager, APoolWhoseRootWasDestroyedIsGoneAndCanBeMadeAgain) {
    manager->CreateObjectPool<Passenger>("Peoples");
    ObjectPool<Passenger>* old = manager->FindPool<Passenger>("Peoples");
    platform::Destroy(manager->PoolRoot("Peoples"));

    // The root is only marked at this point, yet the pool already answers as unknown.
    EXPECT_EQ(Take("Peoples"), nullptr);
    EXPECT_EQ(errors.texts, (std::vector<std::string>{"Peoples不存在"}));

    engine.Frame(1.f / 60.f);  // the old root is freed at the end of the frame
    manager->CreateObjectPool<Passenger>("Peoples");
    ASSERT_NE(manager->FindPool<Passenger>("Peoples"), nullptr);
    EXPECT_NE(manager->FindPool<Passenger>("Peoples"), old);
    EXPECT_NE(manager->PoolRoot("Peoples"), nullptr);
    EXPECT_NE(Take("Peoples"), nullptr);
}

TEST_F(PoolManager, AskingForAnotherItemTypeIsAnError) {
    manager->CreateObjectPool<Passenger>("Peoples");
    // The pool holds passengers, so asking for another type gives null and one error. The created
    // count below shows that nothing was made on the way.
    EXPECT_EQ(manager->GetT<GameObject>("Peoples"), nullptr);
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(manager->FindPool<Passenger>("Peoples")->CreatedCount(), 0);
}

TEST_F(PoolManager, BookkeepingHoldsTheLastReportOfEveryPool) {
    manager->CreateObjectPool<Passenger>("Peoples");
    manager->CreateObjectPool<GameObject>("Cars");
    Passenger* a = Take("Peoples");
    Passenger* b = Take("Peoples");
    EXPECT_EQ(manager->allPoolName.at("PEOPLES"), (std::array<int, 2>{2, 0}));
    // After this the entry reads {2, 0}, since the report is sent before the item joins the queue.
    // The next give-back therefore reports {2, 1}, although two items are then idle.
    manager->ReturnToParent("Peoples", a);
    manager->ReturnToParent("Peoples", b);
    // Reported before b joined the queue.
    EXPECT_EQ(manager->allPoolName.at("PEOPLES"), (std::array<int, 2>{2, 1}));
    Take("Peoples");  // an idle one: nothing reported
    EXPECT_EQ(manager->allPoolName.at("PEOPLES"), (std::array<int, 2>{2, 1}));
    // The other pool's traffic must leave this entry at its first values.
    EXPECT_EQ(manager->allPoolName.at("CARS"), (std::array<int, 2>{0, 0}));
}

TEST_F(PoolManager, PlainTakeAndGiveBackLeaveTheParentAlone) {
    manager->CreateObjectPool<Passenger>("Peoples");
    Passenger* p = manager->GetT<Passenger>("Peoples");
    ASSERT_NE(p, nullptr);
    // The pool has a root, but the plain take leaves the new item at the top of the scene.
    EXPECT_EQ(p->transform().parent(), nullptr);
    manager->ReturnT("Peoples", p);
    EXPECT_EQ(p->transform().parent(), nullptr);
    EXPECT_EQ(manager->GetT<Passenger>("peoples"), p);
}

}  // namespace
