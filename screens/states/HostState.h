#pragma once

#include <vector>

namespace bd {

class BaseState;

// Owns the stack of running states; the top one is current. The application has one, the registry's
// root. Until the state graph is built nothing but a direct push fills the stack (a level started on
// its own pushes the play-level state); a world reset empties it.
class HostState final {
public:
    HostState() = default;
    HostState(const HostState&) = delete;
    HostState& operator=(const HostState&) = delete;

    // The current state; none on an empty stack.
    BaseState* cur_state() const { return stack_.empty() ? nullptr : stack_.back(); }
    bool IsEmpty() const { return stack_.empty(); }
    // True when `state` is on the stack below the current state.
    bool IsPaused(const BaseState* state) const;
    // Changes the current state to `state`; nothing while the stack is empty.
    void ChangeState(BaseState* state);
    // Puts `state` on top: the current one is paused, `state` entered.
    void PushState(BaseState* state);
    // Leaves the current state and resumes the one below it.
    void PopState();
    // Once per frame: the current state's Update.
    void Update();

private:
    std::vector<BaseState*> stack_;
    bool resetHooked_ = false;
};

} // namespace bd
