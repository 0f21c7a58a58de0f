#pragma once
// Runs actions queued from any thread on the main thread, once each, in the
// order queued, at the dispatcher's next frame. The queue exists before any
// dispatcher does; actions run only while one is alive.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class ThreadedCallbackManager : public platform::Component {
public:
    static platform::Handle<ThreadedCallbackManager> instance;

    // Any thread. An empty action is dropped.
    static void AddCallback(std::function<void()> action);
    static size_t pendingCount();
    // Drops everything queued (between tests).
    static void ClearForTests();

    void OnCreate() override;
    void OnFrame() override;

private:
    static std::mutex lockObject;
    static std::vector<std::function<void()>> pendingCallbacks;
    std::vector<std::function<void()>> runningCallbacks;
};

}  // namespace game
