// Timed sequences: C++20 coroutines that wait in game time. The only header that includes
// <coroutine>; everything else reaches coroutines through it.
#pragma once

#include <exception>
#include <utility>

// libc++ 13 (the browser build's) has coroutines only under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace mx::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace mx::coro
#else
#include <experimental/coroutine>
namespace mx::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace mx::coro
#endif

namespace mx {

/// What a suspended sequence is waiting for.
struct SequenceWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame };
    Kind kind = Kind::None;
    float seconds = 0;
};

/// A timed sequence. Write one as a member returning Sequence and using co_await on
/// waitSeconds(), nextFrame() or endOfFrame(); start it with Behaviour::startSequence.
///
/// Contract: the first step runs at once, inside startSequence. waitSeconds(s) resumes in the
/// first frame whose game time has reached the start of the wait plus s (after that frame's
/// updates and named timers); waitSeconds(0) and nextFrame() resume in the next frame;
/// endOfFrame() resumes at the end of the current frame, after every update and before
/// destroys and scene loads take effect. While the time scale is 0 game time stands still, so
/// second waits never end. A suspended sequence is dropped, without resuming, when its object
/// becomes inactive or is destroyed, when its behaviour is destroyed, or when it is stopped.
/// Disabling the behaviour does not end it. Handles may have gone empty across any co_await.
class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
    /// Runs the next step, up to its next wait or its end.
    void resume() {
        if (handle_ && !handle_.done()) {
            handle_.promise().wait = {};
            handle_.resume();
        }
    }
    [[nodiscard]] SequenceWait wait() const {
        return handle_ ? handle_.promise().wait : SequenceWait{};
    }
    void reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

private:
    Handle handle_;
};

struct SequenceAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

/// Wait `seconds` of game time (0 means: resume in the next frame).
inline SequenceAwaiter waitSeconds(float seconds) {
    return {{SequenceWait::Kind::Seconds, seconds}};
}
/// Resume in the next frame.
inline SequenceAwaiter nextFrame() { return {{SequenceWait::Kind::NextFrame, 0}}; }
/// Resume at the end of the current frame.
inline SequenceAwaiter endOfFrame() { return {{SequenceWait::Kind::EndOfFrame, 0}}; }

}  // namespace mx
