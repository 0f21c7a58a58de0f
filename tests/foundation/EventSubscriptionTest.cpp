#include "foundation/EventSubscription.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"

namespace game {
namespace {

// A listener that holds its subscription as a member, as game components do.
class Subscriber : public platform::Component {
public:
    std::vector<std::string>* calls = nullptr;
    std::function<void()> whenCalled;
    EventSubscription money;

    void OnCreate() override { money.Listen(GameEventType::OnMoneyChange, this, &Subscriber::OnMoney); }

    void OnMoney(GameEventType, platform::Component*, const std::any&) {
        if (calls) calls->push_back(gameObject()->name());
        if (whenCalled) whenCalled();
    }
};

class EventSubscriptionTest : public test::GameTest {
protected:
    Subscriber* Make(const std::string& name) {
        auto* go = platform::GameObject::Create(name);
        go->SetActive(false);  // references first, then creation, as a scene does
        auto* s = go->AddComponent<Subscriber>();
        s->calls = &calls;
        go->SetActive(true);
        return s;
    }
    void Post() { bus->PostNotifications(GameEventType::OnMoneyChange, nullptr); }
    int Entries() const { return bus->ListenerCount(GameEventType::OnMoneyChange); }

    EventManager* bus = EventManager::Instance();
    std::vector<std::string> calls;
};

TEST_F(EventSubscriptionTest, CalledInRegistrationOrderAndRemovedWhenTheComponentGoes) {
    Make("a");
    Subscriber* b = Make("b");
    Make("c");
    Post();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    const struct {
        const char* how;
        void (*destroy)(platform::Object*);
    } cases[] = {
        {"at the end of the frame", [](platform::Object* o) { platform::Destroy(o); }},
        {"at once", [](platform::Object* o) { platform::DestroyImmediate(o); }},
    };
    int expected = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Subscriber* gone = b ? b : Make("d");
        b = nullptr;
        c.destroy(gone->gameObject());
        Step();
        EXPECT_EQ(Entries(), expected - 1);
        calls.clear();
        Post();
        EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
        expected = Entries() + 1;
    }
}

// A listener that frees an earlier one during a post: that entry goes at
// once, the later entries move down and the one right after the caller is
// not called in this post (the bus's rule for any removal during a post).
TEST_F(EventSubscriptionTest, ARemovalDuringAPostShiftsTheLaterEntries) {
    Subscriber* first = Make("first");
    Subscriber* second = Make("second");
    Make("third");
    Make("fourth");
    second->whenCalled = [&] {
        if (first) platform::DestroyImmediate(first->gameObject());
        first = nullptr;
    };
    Post();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "fourth"}));
    calls.clear();
    Post();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "fourth"}));
}

TEST_F(EventSubscriptionTest, ListeningAgainKeepsOneEntryAndStopEndsIt) {
    Subscriber* s = Make("s");
    s->money.Listen(GameEventType::OnMoneyChange, s, &Subscriber::OnMoney);
    EXPECT_EQ(Entries(), 1);
    s->money.Stop();
    EXPECT_FALSE(s->money.listening());
    EXPECT_EQ(Entries(), 0);
    s->money.Stop();  // twice is nothing
    Post();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventSubscriptionTest, ABusGoneFirstMakesTheRemovalQuiet) {
    Subscriber* s = Make("s");
    platform::DestroyImmediate(bus->gameObject());
    platform::DestroyImmediate(s->gameObject());
    // No fresh bus was made to remove from.
    EXPECT_EQ(engine->FindObjectOfType<EventManager>(true), nullptr);
}

TEST_F(EventSubscriptionTest, AfterTheBusStartsOverNoOldEntryIsCalledOrRemoved) {
    Subscriber* kept = Make("kept");
    bus->Destroy();
    Subscriber* fresh = Make("fresh");
    platform::DestroyImmediate(kept->gameObject());
    EXPECT_EQ(Entries(), 1);
    Post();
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh"}));
    EXPECT_TRUE(fresh->money.listening());
}

}  // namespace
}  // namespace game
