/*
 * Checks the bill pool of GameMoneyManager and its money arithmetic. A request hands out the
 * earliest made bill whose own active flag is off, or makes a new one from the template, and a
 * user returns a bill by deactivating it. The pool has to follow that flag even under hidden
 * parents and has to skip destroyed bills. The template must be registered before the manager is
 * first requested, since creation already reports a missing one. The sums are static functions
 * that clamp to the int range and need no engine.
 */
#include "foundation/GameMoneyManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "foundation/support/ErrorLog.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"

using namespace game;
using platform::GameObject;
using platform::Vector3;

namespace {

using Errors = test::ErrorLog;

// A bill whose renderer sits on a scaled child, so only world bounds give its size.
void RegisterTestBill() {
    platform::Resources::RegisterPrefab(GameMoneyManager::kBillTemplatePath, [](GameObject& root) {
        GameObject* body = GameObject::Create("Body");
        body->transform().SetParent(&root.transform(), false);
        // The scale doubles the cube of 0.5, 0.2 and 0.25, so the world bounds are 1.0, 0.4 and
        // 0.5. Reading the mesh size or the root's scale would give a different answer.
        body->transform().SetLocalScale(Vector3(2.f));
        body->AddComponent<platform::MeshRenderer>(platform::PrimitiveType::Cube, Vector3(0.5f, 0.2f, 0.25f),
                                                   platform::Color{});
    });
}

class MoneyBills : public ::testing::Test {
protected:
    MoneyBills() {
        RegisterTestBill();
        // The engine and the error log are members and so exist before this body runs. The manager
        // is made here, after the template, and errors during its creation are captured too.
        bills = GameMoneyManager::Instance();
    }

    platform::Engine engine;
    Errors errors;
    GameMoneyManager* bills = nullptr;
};

TEST_F(MoneyBills, TheManagerIsMadeByItsFirstRequest) {
    ASSERT_NE(bills, nullptr);
    EXPECT_EQ(bills->gameObject()->name(), "GameMoneyManager (Manager)");
    EXPECT_EQ(GameMoneyManager::Instance(), bills);
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(MoneyBills, RequestsWithoutAnIdleBillMakeNewOnesAndAPutAwayBillComesBack) {
    GameObject* first = bills->GetGameMoneyObject();
    GameObject* second = bills->GetGameMoneyObject();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_TRUE(first->activeSelf());

    // Its user parks it somewhere and puts it away; it comes back as left.
    GameObject* hub = GameObject::Create("hub");
    first->transform().SetParent(&hub->transform(), false);
    first->transform().SetLocalPosition(Vector3(0.f, 0.3f, 0.f));
    first->SetActive(false);
    EXPECT_EQ(bills->GetGameMoneyObject(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &hub->transform());
    EXPECT_EQ(first->transform().localPosition(), Vector3(0.f, 0.3f, 0.f));
    // Counts the bills made, not the requests: the third request reused the first bill.
    EXPECT_EQ(bills->billCount(), 2);
}

TEST_F(MoneyBills, TheEarliestMadeIdleBillIsReusedFirst) {
    GameObject* a = bills->GetGameMoneyObject();
    bills->GetGameMoneyObject();
    GameObject* c = bills->GetGameMoneyObject();
    // The later bill is put away first, which shows that the order of making decides and not the
    // order of putting away.
    c->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(bills->GetGameMoneyObject(), a);
    EXPECT_EQ(bills->GetGameMoneyObject(), c);
}

TEST_F(MoneyBills, ABillOnlyHiddenWithItsStackIsNotIdle) {
    GameObject* stack = GameObject::Create("stack");
    GameObject* carried = bills->GetGameMoneyObject();
    // Hiding the stack makes the bill invisible but leaves its own flag on. Reusing it would pull
    // a bill out of a stack that is still in use.
    carried->transform().SetParent(&stack->transform());
    stack->SetActive(false);
    EXPECT_NE(bills->GetGameMoneyObject(), carried);
}

// No enable or disable callback tells about a bill's own flag while an
// ancestor is hidden; the manager must still see what a walk would.
TEST_F(MoneyBills, FlagsChangedUnderAHiddenStackAreSeen) {
    struct Case {
        const char* how;
        bool putAwayFirst;  // own flag off before the stack hides
        bool activeAtEnd;   // own flag when the next request comes
        bool reused;
    };
    // What counts is the bill's own flag at the time of the request. In the second case it goes
    // off, the stack hides, and it goes on again, so the bill is in use and a new one must be
    // made.
    const Case cases[] = {
        {"put away while the stack is hidden", false, false, true},
        {"put away, then shown again while the stack is hidden", true, true, false},
        {"put away before the stack hid", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject* stack = GameObject::Create("stack");
        GameObject* bill = bills->GetGameMoneyObject();
        bill->transform().SetParent(&stack->transform());
        if (c.putAwayFirst) bill->SetActive(false);
        stack->SetActive(false);
        bill->SetActive(c.activeAtEnd);
        GameObject* next = bills->GetGameMoneyObject();
        EXPECT_EQ(next == bill, c.reused);
        // Clean up for the next case: nothing of this one stays idle.
        platform::DestroyImmediate(stack);
        // Destroying the stack already took the bill with it as its child, so next is destroyed
        // here only when it is a different object.
        if (next && next != bill) platform::DestroyImmediate(next);
    }
}

TEST_F(MoneyBills, ManyBillsPutAwayInAnyOrderComeBackEarliestFirst) {
    std::vector<GameObject*> made;
    for (int i = 0; i < 6; ++i) made.push_back(bills->GetGameMoneyObject());
    // Bills 0 and 3 stay in use and 5 is taken back below, which leaves 1, 2 and 4 idle. Three
    // requests use those up and the fourth has to make the seventh bill.
    for (int i : {4, 1, 5, 2}) made[static_cast<size_t>(i)]->SetActive(false);
    made[5]->SetActive(true);  // taken up again by its user
    for (int expected : {1, 2, 4}) EXPECT_EQ(bills->GetGameMoneyObject(), made[static_cast<size_t>(expected)]);
    GameObject* fresh = bills->GetGameMoneyObject();
    EXPECT_EQ(std::find(made.begin(), made.end(), fresh), made.end());
    EXPECT_EQ(bills->billCount(), 7);
}

TEST_F(MoneyBills, ADestroyedBillIsSkippedAndNeverReturned) {
    struct Case {
        const char* how;
        void (*destroy)(platform::Object*);
    };
    // In the first case the object still exists when the next request comes, since no frame ends
    // in between. In the second it is freed at once, so the pool must not read through a pointer
    // it kept.
    const Case cases[] = {
        {"marked for the end of the frame", [](platform::Object* o) { platform::Destroy(o); }},
        {"already freed", [](platform::Object* o) { platform::DestroyImmediate(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject* gone = bills->GetGameMoneyObject();
        GameObject* kept = bills->GetGameMoneyObject();
        gone->SetActive(false);
        kept->SetActive(false);
        c.destroy(gone);
        // The destroyed bill was made earlier and would be first in line, so getting the later one
        // proves that it was skipped.
        EXPECT_EQ(bills->GetGameMoneyObject(), kept);
        GameObject* fresh = bills->GetGameMoneyObject();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, gone);
        EXPECT_FALSE(fresh->IsDestroyed());
        kept->SetActive(true);
    }
}

TEST_F(MoneyBills, AfterDestroyOldInactiveBillsAreNotReused) {
    GameObject* old = bills->GetGameMoneyObject();
    old->SetActive(false);
    // Destroy() makes the manager forget its bills but does not destroy the objects themselves.
    // They stay in the scene and are no longer handed out.
    bills->Destroy();
    EXPECT_EQ(bills->billCount(), 0);
    GameObject* fresh = bills->GetGameMoneyObject();
    EXPECT_NE(fresh, old);
    // The old one stays where it was, untouched.
    EXPECT_FALSE(old->IsDestroyed());
    EXPECT_FALSE(old->activeSelf());
}

TEST_F(MoneyBills, TheSizeIsTheWorldBoundsOfTheFirstRenderer) {
    // There is no bill yet, so measuring has to make one. It is left idle in the pool, which is
    // why the count below is 1 after the next request.
    const Vector3 size = bills->GetGameMoneySize();
    EXPECT_FLOAT_EQ(size.x, 1.0f);
    EXPECT_FLOAT_EQ(size.y, 0.4f);
    EXPECT_FLOAT_EQ(size.z, 0.5f);
    // Measuring leaves no clutter: the measured bill is the next one handed out.
    GameObject* bill = bills->GetGameMoneyObject();
    ASSERT_NE(bill, nullptr);
    EXPECT_TRUE(bill->activeSelf());
    EXPECT_EQ(bills->billCount(), 1);
    // The bill is in use by now, and the size must still be the same.
    EXPECT_EQ(bills->GetGameMoneySize(), size);
}

TEST(MoneyBillsWithoutTemplate, RequestsLogAnErrorAndGiveNothing) {
    // Replaces the registered template with nothing before the engine and the manager exist, so
    // creation meets the missing template as well.
    platform::Resources::Register(GameMoneyManager::kBillTemplatePath, nullptr);
    platform::Engine engine;
    Errors errors;
    GameMoneyManager* bills = GameMoneyManager::Instance();
    ASSERT_NE(bills, nullptr);
    EXPECT_EQ(bills->GetGameMoneyObject(), nullptr);
    // A zero size is the answer when there is nothing to measure, so callers that divide by it
    // have to check first.
    EXPECT_EQ(bills->GetGameMoneySize(), Vector3(0.f));
    EXPECT_EQ(errors.texts.size(), 3u);  // on creation, and once per request
    // Registrations outlast the engine of a single test, so the usual template is put back for
    // whatever runs next.
    RegisterTestBill();
}

TEST(MoneyBillsWithoutRenderer, TheSizeIsZeroWithAnError) {
    // The template exists but is empty. Creation therefore reports nothing, and the single error
    // comes from the measuring.
    platform::Resources::RegisterPrefab(GameMoneyManager::kBillTemplatePath, [](GameObject&) {});
    platform::Engine engine;
    Errors errors;
    EXPECT_EQ(GameMoneyManager::Instance()->GetGameMoneySize(), Vector3(0.f));
    EXPECT_EQ(errors.texts.size(), 1u);
    RegisterTestBill();
}

TEST(MoneySums, AddIn64BitsAndClampToTheIntRange) {
    struct Case {
        int money;
        int64_t amount;
        int expected;
    };
    // Adding in int would overflow in several rows: 2000000000 twice is 4000000000, past the limit
    // of 2147483647. INT_MAX - 4 plus 5 lies just one above the limit and checks the exact edge.
    const Case cases[] = {
        {100, 5, 105},
        {100, -150, -50},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX - 4, 5, INT_MAX},
        {2000000000, 2000000000, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {0, INT64_MAX, INT_MAX},
        {0, INT64_MIN, INT_MIN},
        {INT_MAX, INT64_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameMoneyManager::AddMoney(c.money, c.amount), c.expected) << c.money << " + " << c.amount;
    }
}

TEST(MoneySums, OneBillIsFiveMoneyAndLargeCountsClamp) {
    struct Case {
        int64_t bills;
        int expected;
    };
    // 429496729 bills give 2147483645, the last product that fits, while one more gives 2147483650
    // and clamps. For INT64_MAX and INT64_MIN even the 64-bit product by 5 would overflow, so the
    // limit has to be applied without relying on that product.
    const Case cases[] = {
        {0, 0},
        {1, 5},
        {150, 750},
        {-2, -10},
        {429496729, 2147483645},
        {429496730, INT_MAX},
        {INT_MAX, INT_MAX},
        {INT64_MAX, INT_MAX},
        {INT64_MIN, INT_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(GameMoneyManager::MoneyOfBills(c.bills), c.expected) << c.bills;
}

TEST(MoneySums, AStackShowsAtMost150Bills) {
    struct Case {
        int bills;
        int shown;
    };
    // The edge lies between 149, 150 and 151. A negative count shows no bills, so the result can
    // be used as a loop bound or size.
    const Case cases[] = {{0, 0}, {1, 1}, {149, 149}, {150, 150}, {151, 150}, {INT_MAX, 150}, {-3, 0}};
    for (const Case& c : cases) EXPECT_EQ(GameMoneyManager::ShownBills(c.bills), c.shown) << c.bills;
}

}  // namespace
