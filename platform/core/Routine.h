#pragma once

#include <exception>
#include <utility>

#include "platform/core/RoutineFrames.h"
#include "platform/compat/StdCompat.h"

namespace tint {

// What a suspended routine waits for. Durations become deadlines when the scheduler adopts the
// routine or resumes it, so a routine needs no clock of its own.
struct RoutineWait {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame };
    Kind kind = Kind::None;
    double seconds = 0;
};

// A timed routine: an eager coroutine. Calling a routine function runs its first step at once,
// up to the first wait; Component::startRoutine hands the rest to the scheduler.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        suspend_never initial_suspend() noexcept { return {}; }
        suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        static void* operator new(std::size_t size) { return RoutineFrames::take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFrames::give(frame, size);
        }
    };
    using Handle = coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }
    Handle release() { return std::exchange(handle_, {}); }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// co_await wait(0.5f): scaled game seconds; stands still while the time scale is 0.
inline RoutineAwaiter wait(double seconds) {
    return {{RoutineWait::Kind::ScaledSeconds, seconds}};
}
// Wall-clock seconds (the headless runner's fixed frame time), unaffected by the time scale.
inline RoutineAwaiter waitRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds}};
}
inline RoutineAwaiter nextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0}};
}
inline RoutineAwaiter endOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0}};
}

}  // namespace tint
