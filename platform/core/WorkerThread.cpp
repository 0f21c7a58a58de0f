#include "platform/core/WorkerThread.h"

namespace platform {

WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The last owner may let go from a task; the thread cannot join itself.
    if (OnWorker()) thread_.detach();
    else thread_.join();
}

void WorkerThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++posted_;
    }
    wake_.notify_one();
}

void WorkerThread::WaitIdle() {
    // A task waiting for its own worker would never return.
    if (OnWorker()) return;
    std::unique_lock lock(mutex_);
    const uint64_t target = posted_;
    idle_.wait(lock, [&] { return done_ >= target; });
}

void WorkerThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping with nothing left
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
        ++done_;
        idle_.notify_all();
    }
}

}  // namespace platform
