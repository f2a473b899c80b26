// Routines: C++20 coroutines that a behaviour starts and the frame loop resumes.
//
//   engine::Routine Blink() {
//       while (true) {
//           co_await engine::WaitSeconds(0.5f);   // engine time
//           Toggle();
//       }
//   }
//   StartRoutine(Blink());
//
// Awaitables are made by the types and functions below; keep other temporaries with destructors
// out of co_await expressions (see WaitUntil for why).
// A routine runs at once up to its first wait. Every wait lasts at least until the next frame,
// except EndOfFrame, which resumes at the end of the current one. A routine can wait on:
//   NextFrame, EndOfFrame, WaitSeconds (engine time), WaitRealSeconds (real time),
//   WaitUntil(condition) (asked once per frame), WaitFixedStep (the next fixed engine step),
//   a std::shared_ptr to anything with `bool IsDone() const` (file reads, scene loads),
//   and another Routine, which then runs inside this one; this one resumes when it ends.
// Routines stop with StopRoutine, StopAllRoutines, or when their behaviour's object is
// deactivated or destroyed; a stopped routine's frame is destroyed, so its locals are released.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
struct WaitTag {};
}  // namespace detail

// Names a started routine; 0 when nothing was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

template <class T>
concept Request = requires(const T& request) {
    { request.IsDone() } -> std::convertible_to<bool>;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter : detail::WaitTag {
        Handle child;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        NestedAwaiter(Handle h) : child(h) {}  // NOLINT
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() const noexcept {}
    };

    struct RequestAwaiter : detail::WaitTag {
        std::function<bool()> done;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        Handle parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // The game raises no exceptions; one escaping a routine is a fault in the program.
        void unhandled_exception() { std::terminate(); }

        template <class A>
        requires std::is_base_of_v<detail::WaitTag, std::remove_cvref_t<A>> A &&
            await_transform(A&& awaitable) {
            return std::forward<A>(awaitable);
        }
        NestedAwaiter await_transform(Routine&& inner) { return NestedAwaiter(inner.Release()); }
        template <class T>
        requires Request<T> RequestAwaiter await_transform(std::shared_ptr<T> request) {
            RequestAwaiter a;
            a.done = [r = std::move(request)] { return !r || r->IsDone(); };
            return a;
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct NextFrame : detail::WaitTag {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame : detail::WaitTag {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds : detail::WaitTag {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds : detail::WaitTag {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

namespace detail {
struct UntilAwaiter : WaitTag {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame (after this one) in which the condition holds.
// GCC 12 destroys a lambda made inside a co_await expression twice, which breaks lambdas that
// capture anything with a destructor (a shared_ptr, a string); such lambdas must be named
// first: `auto ready = [flag] { return *flag; }; co_await WaitUntil(ready);`. Capturing `this`,
// references or plain values is fine inline. The assertion below catches the broken form.
template <class F>
requires std::is_invocable_r_v < bool, std::remove_cvref_t<F>
& > detail::UntilAwaiter WaitUntil(F&& condition) {
    static_assert(
        std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
        "name a lambda with non-trivial captures before awaiting WaitUntil on it");
    detail::UntilAwaiter a;
    a.condition = std::forward<F>(condition);
    return a;
}

struct WaitFixedStep : detail::WaitTag {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
