/*
 * Runs coroutines that belong to components, and delayed calls beside them. `Start` runs a routine
 * at once up to its first wait; each `co_await` goes through an `await_transform`, which writes
 * what is waited for into the routine's state. `Tick` and `TickEndOfFrame` then walk the shared
 * list, resume the routines whose wait is over and stop those whose owner is gone. Finished
 * entries are only marked during a walk and removed after it, so indexes stay valid while routines
 * start or stop others.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <vector>

namespace bd {

enum class WaitKind { None, NextFrame, EndOfFrame, GameTime, RealTime, Until, While, Other };

// Shared by the list, the handles and any routine awaiting this one, so it outlives the coroutine
// frame; `done` tells them that the frame is gone.
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    // Only compared, never followed: it still identifies the owner's routines once `owner` reads
    // null.
    const Component* ownerKey = nullptr;
    WaitKind wait = WaitKind::None;
    int waitFrame = 0;
    float until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> waitOn;
    // The awaited routine was started by this one's await: it stops with this one.
    bool waitOnChild = false;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
};

namespace {

// `time` is the game time of the next call. A `repeat` of 0 or less means a single call.
struct Invocation {
    Ref<Component> owner;
    const Component* ownerKey;
    std::string name;
    std::function<void()> fn;
    float time;
    float repeat;
    bool cancelled = false;
};

std::vector<std::shared_ptr<RoutineState>>& Routines() {
    static std::vector<std::shared_ptr<RoutineState>> list;
    return list;
}

std::vector<Invocation>& Invocations() {
    static std::vector<Invocation> list;
    return list;
}

// Destroying the frame runs the destructors of the routine's locals. The coroutine must be
// suspended, which is why a running one is only asked to stop.
void DestroyFrame(RoutineState& s) {
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
    s.done = true;
}

// Resumes one routine and settles its end, its error or a stop asked while it ran.
void Resume(RoutineState& s) {
    if (s.done || !s.handle) return;
    // The old wait is cleared before resuming because the body records its next one during
    // `resume()`; clearing afterwards would wipe that out.
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    s.waitOn.reset();
    s.waitOnChild = false;
    s.running = true;
    s.handle.resume();
    s.running = false;
    auto& promise = s.handle.promise();
    // An error ends only this routine. One that awaits it is not told: it sees `done` and carries
    // on.
    if (promise.error) {
        std::string what = "routine failed";
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        promise.error = nullptr;
        Log::Error(what, s.owner.get() ? s.owner->gameObject() : nullptr);
        DestroyFrame(s);
        return;
    }
    // A stop asked for while the body ran takes effect here, now that it is suspended again.
    if (s.handle.done() || s.stopRequested) DestroyFrame(s);
}

GameObject* OwnerObject(const RoutineState& s) {
    Component* c = s.owner.get();
    return c ? c->gameObject() : nullptr;
}

// Stops one routine now, or as soon as it yields when it is running.
void StopOne(RoutineState& s) {
    if (s.done) return;
    if (s.running)
        s.stopRequested = true;
    else
        DestroyFrame(s);
}

// Stops a routine and the nested routines it awaits, all the way down.
void StopChain(std::shared_ptr<RoutineState> s) {
    while (s) {
        // Only a routine started by the await itself is followed; one awaited through a handle
        // belongs to someone else and keeps running.
        std::shared_ptr<RoutineState> next = s->waitOnChild ? s->waitOn : nullptr;
        StopOne(*s);
        s = std::move(next);
    }
}

// Whether the routine's wait is over; a wait that fails is logged with the owner and ends the routine.
bool CheckWait(const std::shared_ptr<RoutineState>& s, bool (*over)(const RoutineState&)) {
    // `Until` and `While` call predicates given by the game, which may throw; without the catch,
    // one would end the whole tick.
    try {
        return over(*s);
    } catch (const std::exception& e) {
        Log::Error(std::string("routine wait failed: ") + e.what(), OwnerObject(*s));
    } catch (...) {
        Log::Error("routine wait failed", OwnerObject(*s));
    }
    StopOne(*s);
    return false;
}

bool OwnerGone(const RoutineState& s) {
    Component* c = s.owner.get();
    return !c || c->IsDestroying() || !c->gameObject() || c->gameObject()->IsDestroying();
}

// The frame test makes even a wait of 0 seconds last until a later frame: begun in frame 10, it
// ends in frame 11 at the earliest. `EndOfFrame` is never over here because `TickEndOfFrame` alone
// resumes it.
bool WaitOver(const RoutineState& s) {
    switch (s.wait) {
    case WaitKind::None:
        return true;
    case WaitKind::NextFrame:
        return Time::frameCount > s.waitFrame;
    case WaitKind::EndOfFrame:
        return false;
    case WaitKind::GameTime:
        return Time::frameCount > s.waitFrame && Time::time >= s.until;
    case WaitKind::RealTime:
        return Time::frameCount > s.waitFrame && Time::realtimeSinceStartup >= s.until;
    case WaitKind::Until:
        return s.predicate && s.predicate();
    case WaitKind::While:
        return !s.predicate || !s.predicate();
    case WaitKind::Other:
        // Finished, failed and stopped all count as over.
        return !s.waitOn || s.waitOn->done;
    }
    return true;
}

void Prune() {
    auto& list = Routines();
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& s) { return s->done && !s->running; }),
               list.end());
}

} // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // A routine never handed to `Start` still owns its frame, so it is destroyed before
        // another is taken over.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    state->wait = WaitKind::NextFrame;
    state->waitFrame = Time::frameCount;
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(EndOfFrame) {
    state->wait = WaitKind::EndOfFrame;
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(const WaitForSeconds& w) {
    state->wait = WaitKind::GameTime;
    state->waitFrame = Time::frameCount;
    // With game time at 2.0 and 1.5 seconds asked for, the wait is over once `Time::time` reaches
    // 3.5.
    state->until = Time::time + w.seconds;
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(const WaitForRealSeconds& w) {
    state->wait = WaitKind::RealTime;
    state->waitFrame = Time::frameCount;
    state->until = Time::realtimeSinceStartup + w.seconds;
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    // Takes ownership of the predicate, so it is freed on every way out. It is tried at once, and
    // a condition already met costs no frame. A throw here surfaces inside the routine's own body,
    // while a later one is caught by `CheckWait`.
    std::unique_ptr<std::function<bool()>> pred(w.predicate);
    if (!pred || !*pred || (*pred)()) return {true};
    state->wait = WaitKind::Until;
    state->predicate = std::move(*pred);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    std::unique_ptr<std::function<bool()>> pred(w.predicate);
    // The reverse of `WaitUntil`: an empty predicate or one that answers false lets the routine go
    // straight on.
    if (!pred || !*pred || !(*pred)()) return {true};
    state->wait = WaitKind::While;
    state->predicate = std::move(*pred);
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (!other.IsRunning()) return {true};
    state->wait = WaitKind::Other;
    // `waitOnChild` stays false, so stopping this routine leaves the other running.
    state->waitOn = other.state();
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    Component* owner = state->owner.get();
    // The nested routine runs right here up to its first wait; if it ends by then, this one goes
    // on without suspending. Otherwise it sits later in the list than its parent, so when it ends
    // during a `Tick`, the parent resumes in the next one.
    RoutineHandle h = RoutineScheduler::Start(owner, std::move(nested));
    if (!h.IsRunning()) return {true};
    state->wait = WaitKind::Other;
    state->waitOn = h.state();
    state->waitOnChild = true;
    return {};
}

bool RoutineHandle::IsRunning() const {
    return state_ && !state_->done;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // From here the state owns the frame, and each early return must destroy it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    s->ownerKey = owner;
    // Must be set before the first resume, since the `await_transform` functions write through it.
    h.promise().state = s.get();
    if (!owner || owner->IsDestroying()) {
        DestroyFrame(*s);
        return {};
    }
    // Listed before it runs, so a `StopAll` from inside the body finds it.
    Routines().push_back(s);
    Resume(*s);
    if (s->done) return {};
    return RoutineHandle(s);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state() && !handle.state()->done) StopChain(handle.state());
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Works on a copy, because destroying a frame runs destructors that may change the list.
    auto list = Routines();
    for (auto& s : list)
        if (s->ownerKey == owner && !s->done) StopChain(s);
}

void RoutineScheduler::Tick() {
    auto& list = Routines();
    // The count is fixed up front, so routines started during this pass wait for the next `Tick`.
    // The second bound covers a list that shrinks meanwhile.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy of the pointer, as resuming may grow the list and move its elements.
        auto s = list[i];
        if (s->done || s->running) continue;
        if (OwnerGone(*s)) {
            StopChain(s);
            continue;
        }
        if (s->wait == WaitKind::EndOfFrame) continue;
        if (CheckWait(s, WaitOver)) Resume(*s);
    }
    // Delayed calls, in the order they were asked for.
    auto& inv = Invocations();
    size_t m = inv.size();
    for (size_t i = 0; i < m && i < inv.size(); ++i) {
        if (inv[i].cancelled) continue;
        Component* c = inv[i].owner.get();
        if (!c || c->IsDestroying()) {
            inv[i].cancelled = true;
            continue;
        }
        if (Time::time < inv[i].time) continue;
        // Copied, and the entry updated before the call, because the call may add invocations and
        // move the vector's storage.
        auto fn = inv[i].fn;
        if (inv[i].repeat > 0)
            inv[i].time += inv[i].repeat;
        else
            inv[i].cancelled = true;
        World::SafeCall(c, "Invoke", fn);
    }
    inv.erase(std::remove_if(inv.begin(), inv.end(), [](auto& x) { return x.cancelled; }), inv.end());
    Prune();
}

void RoutineScheduler::TickEndOfFrame() {
    auto& list = Routines();
    size_t n = list.size();
    // Each entry is visited once, so a routine that awaits the end of frame again waits for the
    // next call.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        auto s = list[i];
        if (s->done || s->running || s->wait != WaitKind::EndOfFrame) continue;
        if (OwnerGone(*s)) {
            StopChain(s);
            continue;
        }
        Resume(*s);
    }
    Prune();
}

size_t RoutineScheduler::RunningCount() {
    size_t n = 0;
    for (auto& s : Routines())
        if (!s->done) ++n;
    return n;
}

void RoutineScheduler::Reset() {
    // Moved out first, so destructors run by the loop meet an empty list and not the one being
    // walked.
    auto list = std::move(Routines());
    Routines().clear();
    for (auto& s : list)
        DestroyFrame(*s);
    Invocations().clear();
}

void RoutineScheduler::Invoke(Component* owner, std::string name, std::function<void()> fn, float delay,
                              float repeat) {
    if (!owner) return;
    Invocations().push_back(
        {Ref<Component>(owner), owner, std::move(name), std::move(fn), Time::time + delay, repeat});
}

void RoutineScheduler::CancelInvoke(const Component* owner, std::string_view name) {
    // An empty name matches all of the owner's calls. They are only marked, since this may run
    // from inside a call that `Tick` is making.
    for (auto& i : Invocations())
        if (i.ownerKey == owner && (name.empty() || i.name == name)) i.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Component* owner, std::string_view name) {
    // A single call is marked before it runs, so asked from within itself it no longer counts; a
    // repeating one does.
    for (auto& i : Invocations())
        if (!i.cancelled && i.ownerKey == owner && (name.empty() || i.name == name)) return true;
    return false;
}

} // namespace bd
