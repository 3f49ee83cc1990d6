/*
 * Moves states on and off a stack and runs their callbacks. PushState, PopState and ChangeState
 * each raise state_changing for their whole run, so a callback that asks for another change gets
 * an exception. It can set autoState instead, which the next Update carries out before running the
 * current state. The stack holds plain pointers and deletes no state.
 */
#include "screens/states/HostState.h"

#include "screens/states/BaseState.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace bd {

// Must be constructed after VerifyNestedCall has succeeded: a refused nested call would otherwise
// lower the flag of the change still running. Release forgets the flag, so the destructor cannot
// lower it a second time under a later change.
class HostState::ChangeScope {
public:
    explicit ChangeScope(bool& flag) : flag_(&flag) {}
    ~ChangeScope() { Release(); }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;
    void Release() {
        if (flag_) *flag_ = false;
        flag_ = nullptr;
    }

private:
    bool* flag_;
};

HostState::HostState() {
    if (!instance) instance = this;
}

HostState::~HostState() {
    if (instance == this) instance = nullptr;
}

void HostState::StartState(BaseState* state) {
    BaseState::Trace("HostState starting: ", state ? state->name : std::string());
    PushState(state);
}

void HostState::Update() {
    if (BaseState* next = autoState) {
        // Cleared first, so a callback of this change can set a new autoState, and a change that
        // throws is not repeated every frame.
        autoState = nullptr;
        ChangeState(next);
    }
    cur_state()->Update();
}

bool HostState::IsInStack(const BaseState* state) const {
    return std::find(stack_.begin(), stack_.end(), state) != stack_.end();
}

bool HostState::IsPaused(const BaseState* state) const {
    if (!state || stack_.empty()) return false;
    // The search stops one short of the top: in A / B / C, A and B are paused and C is not.
    return std::find(stack_.begin(), stack_.end() - 1, state) != stack_.end() - 1;
}

BaseState* HostState::cur_state() const {
    if (stack_.empty()) throw std::runtime_error("States STACK empty, please restart!");
    return stack_.back();
}

void HostState::VerifyNestedCall() {
    if (state_changing) throw std::runtime_error("Nested call in state changing!");
    state_changing = true;
}

void HostState::PushState(BaseState* state) {
    assert(state && "PushState needs a state");
    if (!state) return;
    VerifyNestedCall();
    ChangeScope scope(state_changing);
    DumpStack("==>> PushState");
    // A state stands on the stack once at most; flushing down to a state relies on that.
    if (IsInStack(state))
        throw std::runtime_error("Pushing state " + state->name + " which is already in the stack!");
    if (!stack_.empty()) stack_.back()->OnPaused();
    stack_.push_back(state);
    state->SetHost(this);
    // The state is already on top here, so it counts as current inside its own OnEnter.
    state->OnEnter();
    DumpStack("<<== PushState");
}

void HostState::PopState() {
    VerifyNestedCall();
    ChangeScope scope(state_changing);
    DumpStack("==>> PopState");
    if (!stack_.empty()) {
        // The state is still current while it exits.
        stack_.back()->OnExit();
        stack_.pop_back();
        if (stack_.empty())
            BaseState::Trace("States STACK EMPTY!");
        else
            stack_.back()->OnResume();
    }
    DumpStack("<<== PopState");
}

void HostState::ChangeState(BaseState* state) {
    assert(state && "ChangeState needs a state");
    if (!state) return;
    VerifyNestedCall();
    ChangeScope scope(state_changing);
    DumpStack("==>> ChangeState");
    BaseState* old = cur_state();
    if (IsInStack(state)) {
        // In A / B / C, a change to A exits C, then B, and resumes A. A change to C finds nothing
        // above it and runs no callback.
        FlushStackToState(state);
        if (state != old) state->OnResume();
    } else {
        // In A / B / C with only A connected to D, C and B exit and D goes on top of A.
        BaseState* anchor = FindInStackConnected(state);
        if (!anchor) {
            // Released first: the failure handler may itself change state.
            scope.Release();
            OnFailChangeState(state);
            return;
        }
        FlushStackToState(anchor);
        // Popped states leave the anchor paused as it was.
        if (anchor == old) anchor->OnPaused();
        stack_.push_back(state);
        state->SetHost(this);
        state->OnEnter();
    }
    DumpStack("<<== ChangeState");
}

void HostState::Clear() {
    stack_.clear();
    autoState = nullptr;
    state_changing = false;
}

// An override that returns instead of throwing ends ChangeState with the stack untouched, unless
// it changes state itself.
void HostState::OnFailChangeState(BaseState* state) {
    DumpStack("Not resolved transition!");
    const std::string current = stack_.empty() ? std::string() : stack_.back()->name;
    throw std::runtime_error("Cannot resolve state transition from " + current + " to " + state->name);
}

BaseState* HostState::FindInStackConnected(const BaseState* state) const {
    // The deepest connected state wins, so a change may close a whole branch.
    for (BaseState* s : stack_)
        if (s->IsConnected(state)) return s;
    return nullptr;
}

void HostState::FlushStackToState(const BaseState* state) {
    // Each state is still on top while its OnExit runs. A state that is not on the stack would
    // empty it entirely, so callers pass one that is.
    while (!stack_.empty() && stack_.back() != state) {
        stack_.back()->OnExit();
        stack_.pop_back();
    }
}

void HostState::DumpStack(const std::string& operation) const {
    if (!BaseState::IsTracing()) return;
    std::string line = operation + " stack:   ";
    if (line.front() == '=') line.insert(line.begin(), '\n');
    for (const BaseState* s : stack_)
        line += s->name + " / ";
    line += "top.";
    BaseState::Trace(line);
}

} // namespace bd
