#include "foundation/EventManager.h"

#include <algorithm>

namespace game {

void EventManager::AddGameEventListener(GameEventType id, const GameEventHandler& listener) {
    auto& list = listeners[id];
    if (!list) list = std::make_shared<List>();
    list->push_back(listener);
}

void EventManager::RemoveGameEvent(GameEventType id, const GameEventHandler& listener) {
    auto it = listeners.find(id);
    if (it == listeners.end()) return;
    List& list = *it->second;
    auto entry = std::find(list.begin(), list.end(), listener);
    if (entry != list.end()) list.erase(entry);
}

void EventManager::PostNotifications(GameEventType id, platform::Component* sender, const std::any& payload) {
    auto it = listeners.find(id);
    if (it == listeners.end()) return;
    std::shared_ptr<List> list = it->second;
    // The length is read again at every step: listeners added during the
    // delivery are called in it, and a removal shifts the later ones down.
    for (size_t i = 0; i < list->size(); ++i) {
        GameEventHandler listener = (*list)[i];  // a copy: an add may move the list's storage
        if (!listener.IsNull()) listener(id, sender, payload);
    }
}

void EventManager::RemoveGameEventEvent(GameEventType id) { listeners.erase(id); }

void EventManager::RemoveGameRedundancies() {
    Table kept;
    for (auto& [id, list] : listeners) {
        std::erase_if(*list, [](const GameEventHandler& l) { return l.IsNull(); });
        if (!list->empty()) kept.emplace(id, list);
    }
    listeners = std::move(kept);
}

void EventManager::Destroy() { listeners = Table{}; }

int EventManager::ListenerCount(GameEventType id) const {
    auto it = listeners.find(id);
    return it == listeners.end() ? -1 : static_cast<int>(it->second->size());
}

}  // namespace game
