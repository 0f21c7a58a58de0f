/*
 * Keeps text values and listeners in one static State and tells the listeners on a worker thread
 * after each Publish. Values are stored before the notification is posted, so a listener reads
 * them, or newer ones.
 */
#include "platform/analytics/RemoteConfig.h"

#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/WorkerThread.h"

namespace platform {
namespace {

struct State {
    std::mutex mutex;
    std::map<std::string, std::string> values;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int nextId = 0;
    // Declared last, so it is destroyed first, while the mutex and listeners its tasks use still
    // exist.
    WorkerThread worker;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::string RemoteConfig::GetValueAsString(const std::string& key, const std::string& fallback) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    return it == s.values.end() ? fallback : it->second;
}

int RemoteConfig::AddUpdatedListener(std::function<void()> listener) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(++s.nextId, std::move(listener));
    return s.nextId;
}

void RemoteConfig::RemoveUpdatedListener(int id) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
}

int RemoteConfig::listenerCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.listeners.size());
}

void RemoteConfig::Publish(std::map<std::string, std::string> values) {
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        // Merges: publishing b after a keeps a.
        for (auto& [k, v] : values) s.values[k] = v;
    }
    s.worker.Post([&s] {
        std::vector<std::pair<int, std::function<void()>>> copy;
        {
            std::lock_guard lock(s.mutex);
            // Called from a copy without the lock, so a listener may add or remove listeners; one
            // removed meanwhile can still get this call.
            copy = s.listeners;
        }
        for (auto& [id, fn] : copy) fn();
    });
}

void RemoteConfig::WaitDelivered() { S().worker.WaitIdle(); }

void RemoteConfig::ResetForTests() {
    State& s = S();
    // Must come before the lock, because a pending task needs the mutex to finish.
    s.worker.WaitIdle();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.listeners.clear();
}

}  // namespace platform
