#pragma once

#include <string>
#include <vector>

namespace bd {

class BaseState;

// Owns a stack of running states; the top one is current, the ones below it are paused. A change
// is resolved against the stack and the states' connections, and runs the callbacks of the states
// involved in a fixed order. Changes may not nest: a state changes state from its Update, from a
// window's callback, or by setting autoState in its OnExit. Main thread only.
class HostState {
public:
    // The first host constructed becomes `instance`.
    HostState();
    virtual ~HostState();
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;

    // The first host ever constructed; later hosts do not replace it.
    static inline HostState* instance = nullptr;

    // Pushes the first state.
    void StartState(BaseState* state);
    // Once per frame: the pending autoState change, then the current state's Update. Fails on an
    // empty stack.
    void Update();

    // The current state; fails on an empty stack.
    BaseState* cur_state() const;
    bool IsEmpty() const { return stack_.empty(); }
    bool IsInStack(const BaseState* state) const;
    // True when `state` is on the stack below the current state.
    bool IsPaused(const BaseState* state) const;

    // To a state on the stack: exits the states above it and resumes it. To another state: pushes it
    // on the deepest state of the stack connected to it, exiting the states above that one.
    void ChangeState(BaseState* state);
    // Puts `state` on top: the current one is paused, `state` entered.
    void PushState(BaseState* state);
    // Exits the current state and resumes the one below it.
    void PopState();
    // Empties the stack without running any callback (the world the states lived in is gone).
    void Clear();

    // A ChangeState that no state on the stack is connected to: fails.
    virtual void OnFailChangeState(BaseState* state);

    // A change performed at the start of the next Update; a state sets it in its OnExit.
    BaseState* autoState = nullptr;

private:
    void VerifyNestedCall();
    BaseState* FindInStackConnected(const BaseState* state) const;
    void FlushStackToState(const BaseState* state);
    void DumpStack(const std::string& operation) const;

    // Clears the nested-change guard when a change ends, however it ends.
    class ChangeScope;

    std::vector<BaseState*> stack_;
    bool state_changing = false;
};

} // namespace bd
