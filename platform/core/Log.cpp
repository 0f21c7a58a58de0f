/*
 * Routes log messages to one sink and to the subscribed hooks, all through a single shared state.
 * Write drops the message when logging is off, captures a trace for errors, then either delivers
 * at once on the main thread or queues the message. FlushPending later delivers the queue from the
 * main thread. Sink and hooks run with the mutex released, so they may call back into the log.
 */
#include "platform/core/Log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct HookEntry {
    int id;
    Log::Hook hook;
};

// A message waiting for the main thread. It owns its text because the caller's string_view may be
// gone by the time of the flush.
struct Pending {
    LogType type;
    std::string text;
    std::string stackTrace;
};

// Only errors carry a trace: capturing one costs microseconds.
std::string CaptureStackTrace(LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return {};
    constexpr int kMaxFrames = 24;
    constexpr int kSkippedFrames = 3;  // this function, Write and the level helper
    void* frames[kMaxFrames];
    int n = backtrace(frames, kMaxFrames);
    char** symbols = backtrace_symbols(frames, n);
    if (!symbols) return {};
    std::string out;
    // With n at or below kSkippedFrames the loop does not run and the trace stays empty.
    for (int i = kSkippedFrames; i < n; ++i) {
        out += symbols[i];
        out += '\n';
    }
    // backtrace_symbols returns one allocated block, so only the array is freed, not the single
    // strings.
    std::free(symbols);
    return out;
}

// The mutex guards everything here except the two atomic flags, which are read without it.
struct LogState {
    std::mutex mutex;
    std::atomic<bool> enabled{true};
    std::atomic<bool> sinkEnabled{true};
    std::function<void(LogType, const std::string&)> sink;
    std::vector<HookEntry> hooks;
    int nextId = 1;
    // Until MarkMainThread is called, the main thread is whichever thread first touched the log.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Pending> pending;
};

LogState& State() {
    static LogState state;
    return state;
}

void Deliver(LogType type, const std::string& text, const std::string& stackTrace) {
    auto& s = State();
    std::function<void(LogType, const std::string&)> sink;
    std::vector<HookEntry> hooks;
    {
        std::lock_guard lock(s.mutex);
        sink = s.sink;
        // Working on a copy also means that a hook removed during delivery still gets the current
        // message.
        hooks = s.hooks;  // a hook may add or remove hooks
    }
    // Silencing the sink leaves the hooks running.
    if (s.sinkEnabled) {
        if (sink) {
            sink(type, text);
        } else {
            std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
        }
    }
    for (auto& h : hooks) {
        if (h.hook) h.hook(text, stackTrace, type);
    }
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "log";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "log";
}

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }

void Log::Write(LogType type, std::string_view text) {
    auto& s = State();
    if (!s.enabled) return;
    std::string msg(text);
    // Captured before queueing, since the stack of the logging thread is lost by the time of the
    // flush.
    std::string trace = CaptureStackTrace(type);
    {
        std::lock_guard lock(s.mutex);
        if (std::this_thread::get_id() != s.mainThread) {
            s.pending.push_back({type, std::move(msg), std::move(trace)});
            return;
        }
    }
    // Must stay outside the lock above: Deliver takes the same non-recursive mutex. A main-thread
    // message can therefore overtake ones still queued.
    Deliver(type, msg, trace);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }

int Log::AddHook(Hook hook) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, even after ResetForTests, so an old id cannot remove a newer hook.
    int id = s.nextId++;
    s.hooks.push_back({id, std::move(hook)});
    return id;
}

void Log::RemoveHook(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.hooks, [id](const HookEntry& h) { return h.id == id; });
}

void Log::SetSinkEnabled(bool enabled) { State().sinkEnabled = enabled; }

void Log::SetSink(std::function<void(LogType, const std::string&)> sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::MarkMainThread() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.mainThread = std::this_thread::get_id();
}

void Log::FlushPending() {
    auto& s = State();
    std::vector<Pending> pending;
    {
        std::lock_guard lock(s.mutex);
        if (std::this_thread::get_id() != s.mainThread) return;
        // Swapping empties the queue under the lock. Messages queued by other threads during
        // delivery wait for the next flush.
        pending.swap(s.pending);
    }
    for (auto& p : pending) Deliver(p.type, p.text, p.stackTrace);
}

void Log::ResetForTests() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.hooks.clear();
    s.pending.clear();
    s.sink = nullptr;
    s.enabled = true;
    s.mainThread = std::this_thread::get_id();
}

}  // namespace platform
