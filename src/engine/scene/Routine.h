#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace tilewyrm {

/// A function that waits across frames with `co_await Wait(1.5f)`, `NextFrame()` or `Until(condition)`. It does
/// nothing before Component::StartRoutine. Take parameters by value, and do not write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        float seconds = 0;
        std::function<bool()> condition;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Goes on after this many seconds of game time, and on a later frame in any case.
class Wait : public std::suspend_always {
public:
    explicit Wait(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const { routine.promise().seconds = seconds; }

private:
    float seconds;
};

inline Wait NextFrame() {
    return Wait(0);
}

/// Goes on in the first later frame in which the condition holds. Let the condition capture by reference only:
/// g++ 12 destroys a temporary lambda's captures twice when it stands in a co_await.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    void await_suspend(Routine::Handle routine) { routine.promise().condition = std::move(condition); }

private:
    std::function<bool()> condition;
};

}  // namespace tilewyrm
