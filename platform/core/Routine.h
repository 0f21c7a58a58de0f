#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine.
//
//   Routine Blink() {
//       co_await WaitSeconds{0.5f};
//       co_await NextFrame{};
//       co_await WaitUntil{[this] { return ready; }};
//       co_await OtherRoutine();   // runs the inner routine to its end
//   }
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

enum class WaitKind { None, NextFrame, FixedStep, ScaledSeconds, UnscaledSeconds, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;                 // clock value for the timed waits
        std::function<bool()> condition;    // for WaitUntil
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it as a child; the parent goes on when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = Release();
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Handle of a started routine; reads as not running once it ended or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    uint64_t id_ = 0;
};

double RoutineScaledNow();
double RoutineUnscaledNow();

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::FixedStep; }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::ScaledSeconds;
        h.promise().until = RoutineScaledNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitSecondsUnscaled {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::UnscaledSeconds;
        h.promise().until = RoutineUnscaledNow() + seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    // Always waits at least until the next check, so a loop around it cannot spin.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitKind::Until;
        h.promise().condition = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace platform
