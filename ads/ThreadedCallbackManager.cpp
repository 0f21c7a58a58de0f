/*
 * A static queue guarded by lockObject takes actions from any thread, and the one live dispatcher
 * empties it in OnFrame. Actions leave the queue in a batch under the lock and run after it is
 * released. A second dispatcher destroys its own object and leaves instance alone.
 */
#include "ads/ThreadedCallbackManager.h"

#include "platform/core/GameObject.h"

namespace game {

platform::Handle<ThreadedCallbackManager> ThreadedCallbackManager::instance;
std::mutex ThreadedCallbackManager::lockObject;
std::vector<std::function<void()>> ThreadedCallbackManager::pendingCallbacks;

void ThreadedCallbackManager::AddCallback(std::function<void()> action) {
    if (!action) return;
    std::lock_guard lock(lockObject);
    pendingCallbacks.push_back(std::move(action));
}

size_t ThreadedCallbackManager::pendingCount() {
    std::lock_guard lock(lockObject);
    return pendingCallbacks.size();
}

void ThreadedCallbackManager::ClearForTests() {
    std::lock_guard lock(lockObject);
    pendingCallbacks.clear();
}

void ThreadedCallbackManager::OnCreate() {
    if (instance.Valid() && instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void ThreadedCallbackManager::OnFrame() {
    if (instance.get() != this) return;  // one that gave way runs nothing
    {
        std::lock_guard lock(lockObject);
        runningCallbacks.insert(runningCallbacks.end(), std::make_move_iterator(pendingCallbacks.begin()),
                                std::make_move_iterator(pendingCallbacks.end()));
        // Moving the elements out leaves emptied functions behind in the vector; without this
        // clear they would be called next frame and throw.
        pendingCallbacks.clear();
    }
    // Without the lock: an action may queue more, which run next frame.
    std::vector<std::function<void()>> running;
    // std::mutex is not recursive, so an action that calls AddCallback needs the lock to be free
    // here.
    running.swap(runningCallbacks);
    for (auto& action : running) action();
}

}  // namespace game
