#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace wb {

struct RoutineTask;

/// Names one started routine; the default names none.
enum class RoutineId : std::uint64_t {};

/// A coroutine that a component runs across frames (`Component::StartRoutine`):
///     Routine Blinker::Blink() {
///         co_await WaitSeconds(0.1f);
///         co_await FadeOut();  // another routine
///     }
/// Take its parameters by value: references dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, nullptr)) {}
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend struct RoutineTask;
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

/// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, UnscaledTime, EndOfFrame, Step };

    explicit Wait(Kind kind, float seconds = 0) : mKind(kind), mSeconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}

private:
    Kind mKind;
    float mSeconds;
};

/// These three resume in a later frame, after its frame hooks.
inline Wait NextFrame() {
    return Wait(Wait::Kind::UnscaledTime);
}
inline Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait WaitUnscaled(float seconds) {
    return Wait(Wait::Kind::UnscaledTime, seconds);
}

/// Resumes after this frame's after-frame hooks.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Resumes after the next physics step.
inline Wait NextStep() {
    return Wait(Wait::Kind::Step);
}

/// Asks once a frame; does not wait when the condition holds already.
Routine WaitUntil(std::function<bool()> condition);

}  // namespace wb
