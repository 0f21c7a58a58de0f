#pragma once
// The game's publish-and-subscribe bus: listeners per event id, called in the
// order they registered with (id, sender, payload). Main thread only.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "foundation/GameEventHandler.h"
#include "foundation/GameEventType.h"
#include "foundation/GameSingleton.h"

namespace game {

class EventManager : public GameSingleton<EventManager> {
public:
    static constexpr const char* kTypeName = "EventManager";

    // Appends the listener; the same one may stand in a list more than once.
    void AddGameEventListener(GameEventType id, const GameEventHandler& listener);
    // Removes the first entry equal to the listener, if any.
    void RemoveGameEvent(GameEventType id, const GameEventHandler& listener);
    // Delivers to the id's listeners; an id without a list does nothing.
    void PostNotifications(GameEventType id, platform::Component* sender, const std::any& payload = {});
    // Drops the id's whole list.
    void RemoveGameEventEvent(GameEventType id);
    // Drops null entries, then ids whose list is empty.
    void RemoveGameRedundancies();
    // Starts over with an empty table (debug restart).
    void Destroy();

    // Entries (null ones included) of the id's list; -1 when the id has no list.
    int ListenerCount(GameEventType id) const;

private:
    using List = std::vector<GameEventHandler>;
    // Lists are shared so a delivery keeps its list alive even when a listener
    // drops it or empties the table.
    using Table = std::map<GameEventType, std::shared_ptr<List>>;

    Table listeners;
};

}  // namespace game
