#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace bd {

namespace detail {
// The listener list shared by an event and the subscriptions to it.
struct EventCore {
    struct Entry {
        uint64_t id = 0;
        bool removed = false;
        std::shared_ptr<void> fn; // std::function<Sig>, typed by the event
    };
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t nextId = 1;
    int raising = 0; // nesting depth of raises in progress
    bool pendingErase = false;

    void Remove(uint64_t id);
    void Compact();
};
} // namespace detail

// A listener's hold on one event: the listener keeps it as a member, and destroying it (or
// Reset) removes the listener, so an event never calls a listener that is gone. Move-only.
class EventSubscription final {
public:
    EventSubscription() = default;
    EventSubscription(std::weak_ptr<detail::EventCore> core, uint64_t id) : core_(std::move(core)), id_(id) {}
    EventSubscription(EventSubscription&& o) noexcept
        : core_(std::move(o.core_)), id_(std::exchange(o.id_, 0)) {}
    EventSubscription& operator=(EventSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            core_ = std::move(o.core_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    // Removes the listener; harmless to repeat.
    void Reset() {
        if (auto c = core_.lock()) c->Remove(id_);
        core_.reset();
        id_ = 0;
    }
    bool active() const { return id_ != 0 && !core_.expired(); }

private:
    std::weak_ptr<detail::EventCore> core_;
    uint64_t id_ = 0;
};

template <class Sig> class LogicEvent;

// A multicast event. Listeners are called in the order they were added. A listener removed
// during a raise is not called afterwards in that raise; one added during a raise is first
// called by the next raise. An exception from a listener reaches the raiser and the remaining
// listeners of that raise are skipped. A non-void event answers the last listener's result,
// or the neutral value when it has none.
template <class R, class... Args> class LogicEvent<R(Args...)> final {
public:
    using Fn = std::function<R(Args...)>;

    LogicEvent() : core_(std::make_shared<detail::EventCore>()) {}
    LogicEvent(const LogicEvent&) = delete;
    LogicEvent& operator=(const LogicEvent&) = delete;

    [[nodiscard]] EventSubscription Add(Fn fn) {
        auto e = std::make_unique<detail::EventCore::Entry>();
        e->id = core_->nextId++;
        e->fn = std::make_shared<Fn>(std::move(fn));
        uint64_t id = e->id;
        core_->entries.push_back(std::move(e));
        return EventSubscription(core_, id);
    }
    void Remove(EventSubscription& subscription) { subscription.Reset(); }

    bool HasListeners() const {
        for (auto& e : core_->entries)
            if (!e->removed) return true;
        return false;
    }
    int ListenerCount() const {
        int n = 0;
        for (auto& e : core_->entries)
            n += e->removed ? 0 : 1;
        return n;
    }

    // Calls every listener; answers the last one's result, or a value-initialised one.
    template <class... A> R Raise(A&&... args) {
        if constexpr (std::is_void_v<R>) {
            Each([&](Fn& fn) { fn(args...); });
        } else {
            R result{};
            Each([&](Fn& fn) { result = fn(args...); });
            return result;
        }
    }
    // The same with `neutral` answered when no listener is left.
    template <class N, class... A> R RaiseOr(N neutral, A&&... args) {
        static_assert(!std::is_void_v<R>, "RaiseOr needs an event with a result");
        R result = neutral;
        Each([&](Fn& fn) { result = fn(args...); });
        return result;
    }

private:
    template <class F> void Each(F&& call) {
        auto core = core_;
        size_t count = core->entries.size();
        if (count == 0) return;
        struct Depth {
            detail::EventCore& c;
            explicit Depth(detail::EventCore& cc) : c(cc) { ++c.raising; }
            ~Depth() {
                if (--c.raising == 0 && c.pendingErase) c.Compact();
            }
        } depth(*core);
        for (size_t i = 0; i < count && i < core->entries.size(); ++i) {
            detail::EventCore::Entry* e = core->entries[i].get();
            if (e->removed) continue;
            std::shared_ptr<void> keep = e->fn; // the listener may remove itself while running
            call(*static_cast<Fn*>(keep.get()));
        }
    }

    std::shared_ptr<detail::EventCore> core_;
};

} // namespace bd
