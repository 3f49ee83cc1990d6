// The state machine on hosts and states of its own: the order of the callbacks of every change, the
// resolution of a change against the stack and the connections, the guards, and the trace.
#include "screens/states/HostState.h"

#include "screens/states/BaseState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bd {
namespace {

using Calls = std::vector<std::string>;

// Records its callbacks as "name.Callback" into a shared list.
class RecState final : public BaseState {
public:
    // The list is kept by pointer and must outlive the state. Several states share one list, which
    // is what makes their relative order visible.
    RecState(std::string name, Calls& calls) : BaseState(std::move(name)), calls_(&calls) {}

    void Update() override {
        // The name is recorded before the hook runs, so calls caused by the hook land after it in
        // the list.
        calls_->push_back(name + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnEnter() override {
        BaseState::OnEnter();
        calls_->push_back(name + ".OnEnter");
        if (onEnter) onEnter();
    }
    void OnExit() override {
        BaseState::OnExit();
        calls_->push_back(name + ".OnExit");
        if (onExit) onExit();
    }
    void OnPaused() override {
        BaseState::OnPaused();
        calls_->push_back(name + ".OnPaused");
    }
    void OnResume() override {
        BaseState::OnResume();
        calls_->push_back(name + ".OnResume");
    }

    using BaseState::ChangeState;
    using BaseState::PopState;
    using BaseState::PushState;

    // Optional hooks that let a test act from inside a callback; an empty one is skipped. Pausing
    // and resuming have none.
    std::function<void()> onUpdate, onEnter, onExit;

private:
    Calls* calls_;
};

// Sends the trace into a list while alive.
class TraceLines final {
public:
    TraceLines() {
        // The function captures this object's address, which is why copying is deleted. The
        // destructor sets the function to null instead of restoring an earlier one, so two
        // collectors must not overlap.
        BaseState::TraceFunction = [this](const std::string& line) { lines.push_back(line); };
    }
    ~TraceLines() { BaseState::TraceFunction = nullptr; }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;
    std::vector<std::string> lines;
};

class HostStateTest : public ::testing::Test {
protected:
    // States are held by pointer, so the returned reference stays valid when the vector grows.
    RecState& Make(const std::string& name) {
        states.push_back(std::make_unique<RecState>(name, calls));
        return *states.back();
    }
    // Starts the host with `root`, then pushes `rest`, and forgets the calls so far.
    void Stack(RecState& root, std::initializer_list<RecState*> rest) {
        // The pushes follow list order, so the last entry ends up on top, or the root itself when
        // the list is empty.
        host.StartState(&root);
        for (RecState* s : rest)
            host.PushState(s);
        calls.clear();
    }

    // The declaration order matters on destruction: the host goes first, then the states it points
    // to, and last the list the states write to.
    Calls calls;
    std::vector<std::unique_ptr<RecState>> states;
    HostState host;
};

TEST_F(HostStateTest, ChangeToTheCurrentStateRunsNoCallback) {
    RecState &root = Make("Root"), &a = Make("A");
    Stack(root, {&a});
    // A is already on top, so the change is accepted without an exit and a new entry.
    host.ChangeState(&a);
    EXPECT_EQ(calls, Calls{});
    EXPECT_EQ(host.cur_state(), &a);
}

TEST_F(HostStateTest, ChangeToAPausedStateExitsTheStatesAboveTopFirstAndResumesItOnce) {
    RecState &root = Make("Root"), &a = Make("A"), &b = Make("B");
    Stack(root, {&a, &b});
    EXPECT_TRUE(host.IsPaused(&root));
    EXPECT_FALSE(host.IsPaused(&b));
    host.ChangeState(&root);
    // A lies between the old and the new top. It exits straight from its paused state and is not
    // resumed first.
    EXPECT_EQ(calls, (Calls{"B.OnExit", "A.OnExit", "Root.OnResume"}));
    EXPECT_EQ(host.cur_state(), &root);
    EXPECT_FALSE(host.IsInStack(&a));
}

TEST_F(HostStateTest, ChangeResolvesFromTheDeepestConnectedState) {
    RecState &root = Make("Root"), &a = Make("A"), &b = Make("B"), &c = Make("C");
    // Root and B both lead to C. The search takes the deeper one, so the stack becomes Root / C;
    // taking B would have given Root / A / B / C with no exits.
    root.Connect(&c);
    b.Connect(&c);
    Stack(root, {&a, &b});
    host.ChangeState(&c);
    // Root was already paused: it gets no callback.
    EXPECT_EQ(calls, (Calls{"B.OnExit", "A.OnExit", "C.OnEnter"}));
    EXPECT_TRUE(host.IsPaused(&root));
    EXPECT_EQ(host.cur_state(), &c);
    EXPECT_EQ(c.master_host, &host);
}

TEST_F(HostStateTest, ChangeFromTheOnlyConnectedStatePushesOnIt) {
    RecState &root = Make("Root"), &a = Make("A"), &c = Make("C");
    // A is already the top, so nothing has to exit and C goes directly above it.
    a.Connect(&c);
    Stack(root, {&a});
    host.ChangeState(&c);
    EXPECT_EQ(calls, (Calls{"A.OnPaused", "C.OnEnter"}));
    EXPECT_TRUE(host.IsPaused(&a));
}

TEST_F(HostStateTest, UnresolvedChangeFailsAndLeavesTheStack) {
    RecState &root = Make("Root"), &a = Make("A"), &x = Make("X");
    Stack(root, {&a});
    TraceLines trace;
    try {
        // X is neither in the stack nor connected from Root or A, so both ways of resolving the
        // change fail.
        host.ChangeState(&x);
        FAIL() << "the change went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot resolve state transition from A to X");
    }
    EXPECT_EQ(trace.lines.back(), "Not resolved transition! stack:   Root / A / top.");
    // Resolution comes before the first callback, so a failed change leaves no state half exited.
    EXPECT_EQ(calls, Calls{});
    // The guard was released: the host still changes.
    host.ChangeState(&root);
    EXPECT_EQ(host.cur_state(), &root);
}

// A host whose failure handler falls back to the bottom state.
class FallbackHost final : public HostState {
public:
    BaseState* fallback = nullptr;
    // This is itself a change on the same host, made while the failed one is still being handled.
    // It would be refused as nested if the guard were still held.
    void OnFailChangeState(BaseState* /*state*/) override { ChangeState(fallback); }
};

TEST(HostState, TheFailureHandlerRunsWithTheGuardReleased) {
    Calls calls;
    RecState root("Root", calls), a("A", calls), x("X", calls);
    FallbackHost host;
    host.fallback = &root;
    host.StartState(&root);
    host.PushState(&a);
    // X cannot be reached, so the handler changes to Root instead. Because the handler is
    // overridden, no exception reaches this caller.
    host.ChangeState(&x);
    EXPECT_EQ(host.cur_state(), &root);
}

TEST_F(HostStateTest, PushFromInsideOnEnterFailsAsNestedAndTheHostStaysUsable) {
    RecState &root = Make("Root"), &a = Make("A"), &b = Make("B");
    Stack(root, {});
    // The hook runs while the host is still inside the push of A, which is the situation the guard
    // refuses.
    a.onEnter = [&] { a.PushState(&b); };
    try {
        host.PushState(&a);
        FAIL() << "the nested push went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Nested call in state changing!");
    }
    EXPECT_FALSE(host.IsInStack(&b));
    a.onEnter = nullptr;
    // The exception left through the outer push, so this push works only if the guard is released
    // on the failing path too.
    host.PushState(&b);
    EXPECT_EQ(host.cur_state(), &b);
}

TEST_F(HostStateTest, AutoStateSetInOnExitRunsBeforeTheNextFrameOfTheCurrentState) {
    RecState &root = Make("Root"), &a = Make("A"), &b = Make("B");
    root.Connect(&b);
    Stack(root, {&a});
    // A direct change here would be nested in the running pop. Setting autoState merely stores the
    // target for the host to take up later.
    a.onExit = [&] { host.autoState = &b; };
    host.PopState();
    EXPECT_EQ(host.cur_state(), &root);
    calls.clear();
    host.Update();
    // The stored change is carried out first: Root is connected to B, so B is pushed. The update
    // then goes to the new top, and Root gets none in this frame.
    EXPECT_EQ(calls, (Calls{"Root.OnPaused", "B.OnEnter", "B.Update"}));
    EXPECT_EQ(host.autoState, nullptr);
}

TEST_F(HostStateTest, PoppingTheLastStateEmptiesTheStackAndTheQueriesOfTheTopFail) {
    RecState &root = Make("Root"), &a = Make("A");
    Stack(root, {&a});
    host.PopState();
    {
        TraceLines trace;
        host.PopState();
        // The trace covers the second pop alone. An empty stack is written as just "top.".
        EXPECT_EQ(trace.lines,
                  (std::vector<std::string>{"\n==>> PopState stack:   Root / top.", "State:<Root>OnExit",
                                            "States STACK EMPTY!", "<<== PopState stack:   top."}));
    }
    EXPECT_EQ(calls, (Calls{"A.OnExit", "Root.OnResume", "Root.OnExit"}));
    EXPECT_TRUE(host.IsEmpty());
    // Unlike the calls below, this query answers false on an empty stack instead of throwing.
    EXPECT_FALSE(host.IsPaused(&root));
    // A pop on an empty stack changes nothing.
    EXPECT_NO_THROW(host.PopState());
    // The current-state query fails like the other stack queries.
    for (const std::function<void()>& call :
         {std::function<void()>([&] { host.Update(); }), std::function<void()>([&] { host.ChangeState(&a); }),
          std::function<void()>([&] { (void)host.cur_state(); })}) {
        try {
            call();
            ADD_FAILURE() << "no failure on an empty stack";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "States STACK empty, please restart!");
        }
    }
    // A left state may be pushed again.
    host.PushState(&a);
    EXPECT_EQ(host.cur_state(), &a);
}

TEST_F(HostStateTest, DuplicatePushFails) {
    RecState &root = Make("Root"), &a = Make("A");
    Stack(root, {&a});
    try {
        // Root is paused beneath A, so the check has to cover the whole stack and not just its
        // top.
        host.PushState(&root);
        FAIL() << "the duplicate push went through";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pushing state Root which is already in the stack!");
    }
    // The refusal comes before A is paused, so the stack and its states are as they were.
    EXPECT_EQ(calls, Calls{});
    host.PopState();
    EXPECT_EQ(host.cur_state(), &root);
}

TEST_F(HostStateTest, PushTracesTheStackBeforeAndAfterAroundTheCallbacks) {
    RecState &a = Make("A"), &b = Make("B");
    host.StartState(&a);
    // Tracing begins after the start, which keeps the start's own lines out of the comparison.
    TraceLines trace;
    host.PushState(&b);
    // The outer lines show the stack before and after. Between them the old top is paused before
    // the new one is entered.
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"\n==>> PushState stack:   A / top.", "State:<A>OnPaused",
                                        "State:<B>OnEnter", "<<== PushState stack:   A / B / top."}));
}

TEST_F(HostStateTest, StartTracesTheFirstState) {
    RecState& root = Make("Root");
    TraceLines trace;
    host.StartState(&root);
    ASSERT_FALSE(trace.lines.empty());
    EXPECT_EQ(trace.lines.front(), "HostState starting: Root");
    EXPECT_EQ(host.cur_state(), &root);
}

TEST(BaseState, DuplicateConnectionBehavesAsOne) {
    Calls calls;
    RecState root("Root", calls), a("A", calls);
    TraceLines trace;
    root.Connect(&a);
    root.Connect(&a);
    // Connect appends without looking for an existing entry, so both the list and the trace show
    // the connection twice.
    EXPECT_EQ(root.connected.size(), 2u);
    EXPECT_TRUE(root.IsConnected(&a));
    EXPECT_FALSE(a.IsConnected(&root));
    EXPECT_EQ(trace.lines, (std::vector<std::string>(2, "Connecting states: Root => A")));
    HostState host;
    host.StartState(&root);
    // A is pushed above Root, removed by the change back to the paused Root, then pushed again.
    // The double entry must not push it twice, which would fail as a duplicate.
    host.ChangeState(&a);
    host.ChangeState(&root);
    host.ChangeState(&a);
    EXPECT_EQ(host.cur_state(), &a);
    EXPECT_TRUE(host.IsPaused(&root));
}

TEST(BaseState, SetHostReachesEveryConnectedStateAndEndsOnCycles) {
    Calls calls;
    RecState a("A", calls), b("B", calls), c("C", calls);
    a.Connect(&b);
    b.Connect(&c);
    // This closes the ring A, B, C, A. Spreading the host along connections has to stop at states
    // already reached, or SetHost would not return.
    c.Connect(&a);
    HostState host;
    a.SetHost(&host);
    EXPECT_EQ(b.master_host, &host);
    EXPECT_EQ(c.master_host, &host);
}

TEST(BaseState, WithoutAHostItTakesTheFirstHostAndFailsWhenThereIsNone) {
    Calls calls;
    RecState a("A", calls), b("B", calls);
    // The instance is static and may already belong to a host outside this test, so it is saved
    // here and put back at the end.
    HostState* const first = HostState::instance;
    HostState host;
    // A new host claims the instance only when it is still empty.
    EXPECT_EQ(HostState::instance, first ? first : &host);
    HostState::instance = &host;
    // A has no host yet, so the call first adopts the current instance and then pushes A there.
    a.PushState(&a);
    EXPECT_EQ(a.master_host, &host);
    EXPECT_EQ(host.cur_state(), &a);

    HostState::instance = nullptr;
    try {
        // B was never given a host, and with the instance cleared there is nothing to adopt.
        b.PopState();
        ADD_FAILURE() << "no failure without a host";
    } catch (const MissingReferenceError& e) {
        EXPECT_STREQ(e.what(), "master_host is null, use States.root... to first access");
    }
    // The local host is about to be destroyed, so the static must not keep pointing to it.
    HostState::instance = first;
}

// Counts how often its text form is built.
struct Costly {
    int* built;
};
std::ostream& operator<<(std::ostream& out, const Costly& c) {
    // The counter is reached through a pointer, so it can change although the object is const.
    ++*c.built;
    return out << "costly";
}

TEST(BaseState, NoTextIsBuiltWithTracingOff) {
    int built = 0;
    BaseState::TraceFunction = nullptr;
    BaseState::Trace("value: ", Costly{&built});
    EXPECT_EQ(built, 0);
    {
        TraceLines trace;
        BaseState::Trace("value: ", Costly{&built}, " ", 3);
        // A call without arguments still sends one empty line.
        BaseState::Trace();
        EXPECT_EQ(trace.lines, (std::vector<std::string>{"value: costly 3", ""}));
    }
    // One build in total: the call made with tracing off never reached the stream operator.
    EXPECT_EQ(built, 1);
}

} // namespace
} // namespace bd
