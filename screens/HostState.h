#pragma once

namespace bd {

class BaseState;

// Owns the stack of running states; the top one is current. The application has one, the registry's
// root. The stack stays empty until the state machine is built: every query answers for an empty stack.
class HostState final {
public:
    HostState() = default;
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;

    // The current state; none on an empty stack.
    BaseState* cur_state() const { return nullptr; }
    bool IsEmpty() const { return true; }
    // True when `state` is on the stack below the current state.
    bool IsPaused(const BaseState* state) const;
    // Changes to `state` through the transition graph; nothing while the stack is empty.
    void ChangeState(BaseState* state);
    // Once per frame: a pending automatic change, then the current state's Update.
    void Update();
};

} // namespace bd
