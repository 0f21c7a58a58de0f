#pragma once
// A multicast event that may fire on any thread. Handlers are copied before
// they run, so a handler may remove itself or destroy the ad that fired it.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++nextId_, std::move(handler));
        return nextId_;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    size_t count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }
    void Fire(Args... args) const {
        std::vector<std::pair<int, Handler>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& [id, h] : copy) h(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 0;
};

}  // namespace platform
