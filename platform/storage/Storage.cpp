#include "platform/storage/Storage.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace platform {
namespace {

struct StorageState {
    std::mutex mutex;
    std::unique_ptr<KeyValueStore> current;
    // Callers may hold the reference Get returned; a replaced store is kept
    // alive instead of leaving them dangling.
    std::vector<std::unique_ptr<KeyValueStore>> retired;
};

StorageState& State() {
    static StorageState state;
    return state;
}

}  // namespace

KeyValueStore& Storage::Get() {
    auto& s = State();
    KeyValueStore* store = nullptr;
    bool fellBack = false;
    {
        std::lock_guard lock(s.mutex);
        if (!s.current) {
            s.current = std::make_unique<MemoryKeyValueStore>();
            fellBack = true;
        }
        store = s.current.get();
    }
    // Logged outside the lock: a log hook may reach Storage itself.
    if (fellBack) Log::Warning("storage: no store wired; values live in memory only");
    return *store;
}

void Storage::Set(std::unique_ptr<KeyValueStore> store) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.current) s.retired.push_back(std::move(s.current));
    s.current = std::move(store);
}

}  // namespace platform
