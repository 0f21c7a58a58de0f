#pragma once
// One listener on the event bus, held as a member of the listening component:
// Listen adds it (usually in OnCreate) and the member removes it again when
// the component is freed, from the bus it was added to and only while that
// bus still exists. The bus's own rules hold unchanged: listeners are called
// in the order they were added, and a removal during a post only shifts the
// later entries of that list.
#include "foundation/EventManager.h"
#include "foundation/GameEventHandler.h"
#include "foundation/GameEventType.h"
#include "platform/core/Object.h"

namespace game {

class EventSubscription {
public:
    EventSubscription() = default;
    ~EventSubscription() { Stop(); }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    // Adds receiver's method as listener of id on the bus (made if need be).
    // One subscription is one entry: listening again stops the old one first.
    // False, with nothing added, when there is no bus.
    template <class R>
    bool Listen(GameEventType id, R* receiver, GameEventHandler::Method<R> method) {
        return Listen(id, GameEventHandler(receiver, method));
    }
    bool Listen(GameEventType id, const GameEventHandler& listener);

    // Removes the entry now; nothing when not listening or the bus is gone.
    void Stop();

    bool listening() const { return listening_; }

private:
    platform::Handle<EventManager> bus_;
    GameEventType id_{};
    GameEventHandler listener_;
    bool listening_ = false;
};

}  // namespace game
