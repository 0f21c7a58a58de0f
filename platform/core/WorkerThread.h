#pragma once
// One background thread that runs posted tasks in order, as a phone SDK's
// callback thread does. WaitIdle lets the main thread run in lockstep with it.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(std::function<void()> task);
    // Blocks until every task posted so far has run.
    void WaitIdle();
    bool OnWorker() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    uint64_t posted_ = 0;
    uint64_t done_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace platform
