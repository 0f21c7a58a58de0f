#pragma once
// The analytics service's remote configuration: text values by key, and an
// "updated" notification that fires on the service's worker thread.
#include <functional>
#include <map>
#include <string>

namespace platform {

class RemoteConfig {
public:
    // The value as text, or fallback when the key is missing. Any thread.
    static std::string GetValueAsString(const std::string& key, const std::string& fallback);
    static int AddUpdatedListener(std::function<void()> listener);
    static void RemoveUpdatedListener(int id);
    static int listenerCount();

    // The service side (the app and tests): new values, then the notification on the worker.
    static void Publish(std::map<std::string, std::string> values);
    // Blocks until every notification published so far has been delivered.
    static void WaitDelivered();
    static void ResetForTests();
};

}  // namespace platform
