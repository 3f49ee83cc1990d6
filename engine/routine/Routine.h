#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace bd {

class Component;
struct RoutineState;

// Waits a routine can take: co_await NextFrame{}, co_await WaitForSeconds{1.5f}, ...
struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds; // game time: stalls while the time scale is 0
};
struct WaitForRealSeconds {
    float seconds; // real time, ignores the time scale
};
// The predicate waits keep their callable on the heap and stay trivially destructible: g++ 12 may copy
// an awaited temporary bit for bit and destroy both copies, which would free a captured handle twice.
// For the same reason a callable that owns handles must be a named local, not a temporary (checked).
// The awaiting routine takes the callable over; a wait that is never awaited leaks it.
template <class F>
constexpr bool kSafeAwaitedCallable =
    std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

struct WaitUntil {
    template <class F> WaitUntil(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {
        static_assert(kSafeAwaitedCallable<F>, "name a callable that captures handles before awaiting it");
    }
    std::function<bool()>* predicate; // checked once per frame
};
struct WaitWhile {
    template <class F> WaitWhile(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {
        static_assert(kSafeAwaitedCallable<F>, "name a callable that captures handles before awaiting it");
    }
    std::function<bool()>* predicate;
};

class RoutineHandle;

// A timed sequence written as a C++20 coroutine returning Routine. Start it with
// Component::StartRoutine; it is owned by that component and stops with it.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(const WaitForSeconds& w);
        Awaiter await_transform(const WaitForRealSeconds& w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        // Waits until another routine has ended.
        Awaiter await_transform(const RoutineHandle& other);
        // Starts a nested routine with the same owner and waits for it.
        Awaiter await_transform(Routine&& nested);
    };

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Names a started routine; empty when the routine ended at once or was never started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    const std::shared_ptr<RoutineState>& state() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// Runs every routine and delayed call of the world. Called by the frame loop.
class RoutineScheduler final {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(const Component* owner);
    // Resumes routines whose waits are over (all but end-of-frame waits).
    static void Tick();
    static void TickEndOfFrame();
    static size_t RunningCount();
    static void Reset();

    static void Invoke(Component* owner, std::string name, std::function<void()> fn, float delay,
                       float repeat);
    static void CancelInvoke(const Component* owner, std::string_view name); // empty name: all
    static bool IsInvoking(const Component* owner, std::string_view name);
};

} // namespace bd
