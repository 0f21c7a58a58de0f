/*
 * Tests the queue of a single pool with no manager or root around it. Pop hands out the oldest
 * idle item that is still alive, or asks a factory for a new one, and Push takes an item back.
 * OnPoolChanged reports name, created count and queued count for new items and for give-backs. The
 * fixture keeps these reports in order and collects error texts, so tests can check what was
 * announced as well as what was returned.
 */
#include "foundation/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "foundation/support/ErrorLog.h"

using namespace game;
using platform::GameObject;

namespace {

class Passenger : public platform::Component {};

using Errors = test::ErrorLog;

using Report = std::tuple<std::string, int, int>;

class PoolQueue : public ::testing::Test {
protected:
    // Subscribed before any test body runs, so the very first creation is in the list.
    PoolQueue() {
        pool.SetName("PEOPLES");
        pool.OnPoolChanged.Add([this](const std::string& n, int created, int queued) {
            reports.emplace_back(n, created, queued);
        });
    }

    static Passenger* NewPassenger() { return GameObject::Create("passenger")->AddComponent<Passenger>(); }

    platform::Engine engine;
    Errors errors;
    ObjectPool<Passenger> pool;
    std::vector<Report> reports;
};

TEST_F(PoolQueue, TakingFromAnEmptyQueueMakesOneAndReportsTheNewCount) {
    Passenger* first = pool.Pop(NewPassenger);
    Passenger* second = pool.Pop(NewPassenger);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.CreatedCount(), 2);
    // The created count is raised before the report goes out, hence 1 and 2. The queue stays empty
    // because nothing was given back.
    EXPECT_EQ(reports, (std::vector<Report>{{"PEOPLES", 1, 0}, {"PEOPLES", 2, 0}}));
}

TEST_F(PoolQueue, IdleItemsComeBackOldestFirstAndTakingThemReportsNothing) {
    Passenger* a = pool.Pop(NewPassenger);
    Passenger* b = pool.Pop(NewPassenger);
    reports.clear();
    EXPECT_TRUE(pool.Push(a));
    EXPECT_TRUE(pool.Push(b));
    // Each give-back reports the queue as it was before the item joined.
    EXPECT_EQ(reports, (std::vector<Report>{{"PEOPLES", 2, 0}, {"PEOPLES", 2, 1}}));
    reports.clear();
    int made = 0;
    auto counting = [&made] { ++made; return NewPassenger(); };
    EXPECT_EQ(pool.Pop(counting), a);
    EXPECT_EQ(pool.Pop(counting), b);
    // Two takes without a factory call: both items came out of the queue.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(pool.QueuedCount(), 0);
}

TEST_F(PoolQueue, AnItemGivenBackTwiceIsHandedOutOnce) {
    Passenger* a = pool.Pop(NewPassenger);
    ASSERT_TRUE(pool.Push(a));
    EXPECT_FALSE(pool.Push(a));
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_NE(errors.texts[0].find("PEOPLES"), std::string::npos);
    EXPECT_EQ(pool.QueuedCount(), 1);
    EXPECT_EQ(pool.Pop(NewPassenger), a);
    // The refused second Push left one entry, which the Pop above used up, so this one has to make
    // a new item.
    EXPECT_NE(pool.Pop(NewPassenger), a);
    // Once taken, it may come back again.
    EXPECT_TRUE(pool.Push(a));
}

TEST_F(PoolQueue, AnItemDestroyedWhileQueuedIsDroppedWhenItsTurnComes) {
    struct Case {
        const char* how;
        // Null stands for destroying only the component, while its game object lives on.
        void (*destroy)(platform::Object*);
    };
    const Case cases[] = {
        {"marked for the end of the frame", [](platform::Object* o) { platform::Destroy(o); }},
        {"already freed", [](platform::Object* o) { platform::DestroyImmediate(o); }},
        {"only the component", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Passenger* gone = pool.Pop(NewPassenger);
        Passenger* kept = pool.Pop(NewPassenger);
        // Queued ahead of the other, so the next Pop has to step over the dead item to reach the
        // live one.
        pool.Push(gone);
        pool.Push(kept);
        if (c.destroy) {
            c.destroy(gone->gameObject());
        } else {
            platform::Destroy(gone);
        }
        EXPECT_EQ(pool.Pop(NewPassenger), kept);
        const int created = pool.CreatedCount();
        // The live item is already out and the dead one dropped, so the queue is empty and a new
        // item must be made. That also leaves it empty for the next case, which uses the same
        // pool.
        Passenger* fresh = pool.Pop(NewPassenger);
        EXPECT_NE(fresh, nullptr);
        EXPECT_EQ(pool.CreatedCount(), created + 1);
        EXPECT_EQ(pool.QueuedCount(), 0);
    }
}

TEST_F(PoolQueue, RefusesToQueueNothingOrADestroyedItem) {
    Passenger* dead = pool.Pop(NewPassenger);
    platform::Destroy(dead->gameObject());
    EXPECT_FALSE(pool.Push(nullptr));
    // The item is only marked for destruction here, which is enough for it to be refused.
    EXPECT_FALSE(pool.Push(dead));
    EXPECT_EQ(pool.QueuedCount(), 0);
    EXPECT_EQ(errors.texts.size(), 2u);
}

TEST_F(PoolQueue, AFactoryThatMakesNothingCountsNothing) {
    reports.clear();
    // The cast gives the lambda the return type Passenger*; a bare nullptr would make it
    // nullptr_t.
    EXPECT_EQ(pool.Pop([] { return static_cast<Passenger*>(nullptr); }), nullptr);
    EXPECT_EQ(pool.CreatedCount(), 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(errors.texts.size(), 1u);
}

TEST_F(PoolQueue, WithoutAFactoryANewItemIsAnObjectNamedAfterThePool) {
    Passenger* p = pool.Pop();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->name(), "PEOPLES");

    // For a pool of game objects the named object is itself the item; for a component type it is
    // the holder.
    ObjectPool<GameObject> objects;
    objects.SetName("CARS");
    GameObject* car = objects.Pop();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->name(), "CARS");
}

TEST(PoolOfTransforms, ATransformLivesAndDiesWithItsObject) {
    platform::Engine engine;
    ObjectPool<platform::Transform> pool;
    pool.SetName("PEOPLES");
    platform::Transform* gone = &GameObject::Create("a")->transform();
    platform::Transform* kept = &GameObject::Create("b")->transform();
    // Neither transform came from Pop: the queue also accepts items made elsewhere.
    pool.Push(gone);
    pool.Push(kept);
    EXPECT_TRUE(pool.Contains(gone));
    // Frees the object at once, so the first entry is already gone when its turn comes and Pop
    // goes on to the second.
    platform::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(pool.Pop(), kept);
    EXPECT_EQ(pool.QueuedCount(), 0);
}

}  // namespace
