/*
 * Checks how the event bus keeps listeners and delivers posts, using receivers that write each
 * call into one shared list. A test registers handlers made from a receiver and one of its two
 * methods, posts an event id, and compares the list with the expected order. Several tests change
 * the registrations from inside a running post, or destroy a receiver that is still registered, to
 * pin down what the delivery loop does then. The listener count tells an id without a list, which
 * gives -1, from one whose list is empty, which gives 0.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"

namespace game {
namespace {

using test::GameTest;

// Records every call as "<receiver>.<method>" plus what it was given.
class Receiver : public platform::Component {
public:
    // Owned by the fixture and shared by its receivers, so the order of calls across receivers can
    // be compared. Null turns the recording off.
    std::vector<std::string>* calls = nullptr;
    platform::Component* lastSender = nullptr;
    std::any lastPayload;
    std::function<void()> onA;  // extra work done inside OnA

    // Records before doing the extra work, so code run from here already finds its own call in the
    // list.
    void OnA(GameEventType, platform::Component* sender, const std::any& payload) {
        Record("A", sender, payload);
        if (onA) onA();
    }
    void OnB(GameEventType, platform::Component* sender, const std::any& payload) { Record("B", sender, payload); }

private:
    // The object's name and the method letter form the entry: method B on an object called
    // "second" gives "second.B".
    void Record(const char* method, platform::Component* sender, const std::any& payload) {
        lastSender = sender;
        lastPayload = payload;
        if (calls) calls->push_back(name() + "." + method);
    }
};

class EventManagerTest : public GameTest {
protected:
    Receiver* Make(const std::string& objectName) {
        auto* r = platform::GameObject::Create(objectName)->AddComponent<Receiver>();
        r->calls = &calls;
        return r;
    }
    // Builds a new handler on each call. Removing with such a copy works because handlers are
    // compared by receiver and method, not by identity.
    static GameEventHandler A(Receiver* r) { return GameEventHandler(r, &Receiver::OnA); }
    static GameEventHandler B(Receiver* r) { return GameEventHandler(r, &Receiver::OnB); }

    // Member initializers run after the base fixture is constructed, so the engine exists by the
    // time the bus is asked for.
    EventManager* bus = EventManager::Instance();
    std::vector<std::string> calls;
};

TEST_F(EventManagerTest, DeliversInRegistrationOrderWithSenderAndPayload) {
    Receiver* first = Make("first");
    Receiver* second = Make("second");
    // The receiver named "second" is registered first on purpose, so that the expected order can
    // come from registration and not from creation. The third registration is for another id and
    // must stay silent.
    bus->AddGameEventListener(GameEventType::OnSlotUnlock, B(second));
    bus->AddGameEventListener(GameEventType::OnSlotUnlock, A(first));
    bus->AddGameEventListener(GameEventType::OnMoneyChange, A(second));

    bus->PostNotifications(GameEventType::OnSlotUnlock, first, std::pair<int, int>(3, 1));

    EXPECT_EQ(calls, (std::vector<std::string>{"second.B", "first.A"}));
    EXPECT_EQ(first->lastSender, first);
    // The cast needs the exact type that was posted; a pair of other number types would throw
    // instead of converting.
    EXPECT_EQ((std::any_cast<std::pair<int, int>>(first->lastPayload)), std::make_pair(3, 1));
}

// Receiver and method must both match. Two empty handlers also count as equal.
TEST_F(EventManagerTest, ListenerMadeAgainEqualsTheRegisteredOne) {
    Receiver* r = Make("r");
    Receiver* other = Make("other");
    EXPECT_EQ(A(r), A(r));
    EXPECT_FALSE(A(r) == B(r));
    EXPECT_FALSE(A(r) == A(other));
    EXPECT_EQ(GameEventHandler(), GameEventHandler());
}

// The bus does not merge equal handlers: two entries give two calls, and one removal takes out one
// of them, which leaves a single call.
TEST_F(EventManagerTest, DuplicateIsCalledTwiceAndOneRemoveTakesOneOut) {
    Receiver* r = Make("r");
    bus->AddGameEventListener(GameEventType::OnBalloonAdd, A(r));
    bus->AddGameEventListener(GameEventType::OnBalloonAdd, A(r));
    bus->PostNotifications(GameEventType::OnBalloonAdd, nullptr, 10);
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    bus->RemoveGameEvent(GameEventType::OnBalloonAdd, A(r));
    bus->PostNotifications(GameEventType::OnBalloonAdd, nullptr, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.A"}));
}

TEST_F(EventManagerTest, RemovingWhatIsNotThereChangesNothing) {
    Receiver* r = Make("r");
    bus->RemoveGameEvent(GameEventType::EndMoneyUp, A(r));  // id never had a list
    EXPECT_EQ(bus->ListenerCount(GameEventType::EndMoneyUp), -1);

    bus->AddGameEventListener(GameEventType::StartMoneyUp, A(r));
    // Same receiver but another method, so nothing matches and the count stays at 1.
    bus->RemoveGameEvent(GameEventType::StartMoneyUp, B(r));
    EXPECT_EQ(bus->ListenerCount(GameEventType::StartMoneyUp), 1);

    bus->RemoveGameEvent(GameEventType::StartMoneyUp, A(r));
    EXPECT_EQ(bus->ListenerCount(GameEventType::StartMoneyUp), 0);  // the list stays, empty
    bus->PostNotifications(GameEventType::StartMoneyUp, nullptr);
    bus->PostNotifications(GameEventType::EndSpeedUp, nullptr);  // no list at all
    EXPECT_TRUE(calls.empty());
}

// Delivery walks the list by position. When the entry at 0 removes itself, the next one moves down
// to 0 while the walk goes on to 1, so "last" is called and "next" is missed. The second post
// finds both in place and reaches them.
TEST_F(EventManagerTest, ListenerThatRemovesItselfMakesTheNextOneSkip) {
    Receiver* self = Make("self");
    Receiver* next = Make("next");
    Receiver* last = Make("last");
    self->onA = [&] { bus->RemoveGameEvent(GameEventType::OnStaffHire, A(self)); };
    bus->AddGameEventListener(GameEventType::OnStaffHire, A(self));
    bus->AddGameEventListener(GameEventType::OnStaffHire, B(next));
    bus->AddGameEventListener(GameEventType::OnStaffHire, B(last));

    bus->PostNotifications(GameEventType::OnStaffHire, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"self.A", "last.B"}));

    calls.clear();
    bus->PostNotifications(GameEventType::OnStaffHire, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"next.B", "last.B"}));
}

TEST_F(EventManagerTest, ListenersAddedDuringDeliveryAreCalledInIt) {
    Receiver* adder = Make("adder");
    std::vector<Receiver*> late;
    for (int i = 0; i < 64; ++i) late.push_back(Make("late" + std::to_string(i)));
    // Enough adds to move the list's storage while the adder is running.
    adder->onA = [&] {
        // On the first run the list holds just the adder's own entry, so its size is 1 and the
        // adds go ahead. Any later run would see more entries and add nothing.
        if (calls.size() > 1) return;
        for (Receiver* l : late) bus->AddGameEventListener(GameEventType::OnGameStart, B(l));
    };
    bus->AddGameEventListener(GameEventType::OnGameStart, A(adder));

    bus->PostNotifications(GameEventType::OnGameStart, nullptr);
    // One call for the adder and 64 for the receivers it added: the delivery loop must read the
    // list's length again as it goes, not once at the start.
    ASSERT_EQ(calls.size(), 65u);
    EXPECT_EQ(calls.front(), "adder.A");
    EXPECT_EQ(calls.back(), "late63.B");
}

TEST_F(EventManagerTest, DestroyForgetsEveryListener) {
    Receiver* r = Make("r");
    bus->AddGameEventListener(GameEventType::OnMoneyChange, A(r));
    bus->AddGameEventListener(GameEventType::OnPeopleChange, B(r));
    bus->Destroy();
    bus->PostNotifications(GameEventType::OnMoneyChange, nullptr);
    bus->PostNotifications(GameEventType::OnPeopleChange, nullptr);
    EXPECT_TRUE(calls.empty());
    // The count of -1 shows that the list itself is gone, not just emptied.
    EXPECT_EQ(bus->ListenerCount(GameEventType::OnMoneyChange), -1);
}

TEST_F(EventManagerTest, ReceiverDestroyedWithoutUnsubscribingIsANullEntry) {
    Receiver* gone = Make("gone");
    Receiver* kept = Make("kept");
    bus->AddGameEventListener(GameEventType::PlayBalloonGame, A(gone));
    bus->AddGameEventListener(GameEventType::PlayBalloonGame, A(kept));
    bus->AddGameEventListener(GameEventType::EndBalloonGame, A(gone));
    // Marks the object; it is freed when the step below ends the frame. The posts on either side
    // of that step cover both states, and "gone" must be skipped in each.
    platform::Destroy(gone->gameObject());

    bus->PostNotifications(GameEventType::PlayBalloonGame, nullptr);  // marked, not yet freed
    Step();
    bus->PostNotifications(GameEventType::PlayBalloonGame, nullptr);  // freed
    EXPECT_EQ(calls, (std::vector<std::string>{"kept.A", "kept.A"}));

    // Takes out the entries whose receiver is dead and then drops lists left empty. The first id
    // goes from 2 entries to 1; the second held just the dead receiver, so it reads -1, unlike a
    // plain removal, which leaves an empty list and reads 0.
    bus->RemoveGameRedundancies();
    EXPECT_EQ(bus->ListenerCount(GameEventType::PlayBalloonGame), 1);
    EXPECT_EQ(bus->ListenerCount(GameEventType::EndBalloonGame), -1);
}

TEST_F(EventManagerTest, RemoveGameEventEventDropsOneIdOnly) {
    Receiver* r = Make("r");
    bus->AddGameEventListener(GameEventType::StartSpeedUp, A(r));
    bus->AddGameEventListener(GameEventType::EndSpeedUp, B(r));
    // Drops the whole list of one id without needing the handlers; the same receiver's entry under
    // the other id must still be called.
    bus->RemoveGameEventEvent(GameEventType::StartSpeedUp);
    bus->PostNotifications(GameEventType::StartSpeedUp, nullptr);
    bus->PostNotifications(GameEventType::EndSpeedUp, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.B"}));
}

}  // namespace
}  // namespace game
