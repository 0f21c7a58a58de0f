#include "foundation/ObjectPoolChanged.h"

namespace game {

int ObjectPoolChanged::Add(Listener listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void ObjectPoolChanged::Remove(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void ObjectPoolChanged::Invoke(const std::string& poolName, int createdCount, int queuedCount) const {
    // A copy, so a listener may subscribe or leave while being told.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) {
        if (e.listener) e.listener(poolName, createdCount, queuedCount);
    }
}

}  // namespace game
