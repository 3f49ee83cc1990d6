#pragma once

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bd {

class HostState;

// A state that needs its host while none exists.
class MissingReferenceError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A state of a host's stack. The host runs OnEnter when it is pushed, OnPaused when another is pushed
// on it, OnResume when it is current again, OnExit when it leaves the stack, and Update once per frame
// while it is current. States are joined by connections: the states a change may lead to. Main thread
// only.
class BaseState {
public:
    // Receives one trace line.
    using Delegate_TraceFunction = std::function<void(const std::string& log_str)>;

    explicit BaseState(std::string name) : name(std::move(name)) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    virtual void Update() {}
    // The base callbacks only trace.
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnPaused();
    virtual void OnResume();

    // Makes `master` the host of this state and of every state it leads to.
    void SetHost(HostState* master);
    // True when `state` is one this state leads to.
    bool IsConnected(const BaseState* state) const;
    // Lets a change lead from this state to `state`; a second connection of the same pair is harmless.
    void Connect(BaseState* state);

    // Passes the text forms of `vars`, joined, to the trace function; builds nothing while none is set.
    template <class... Vars> static void Trace(const Vars&... vars) {
        if (!TraceFunction) return;
        std::ostringstream line;
        if constexpr (sizeof...(vars) > 0) (line << ... << vars);
        TraceFunction(line.str());
    }
    static bool IsTracing() { return static_cast<bool>(TraceFunction); }

    // Where trace lines go; empty (the default) turns tracing off.
    static inline Delegate_TraceFunction TraceFunction;

    // Display and trace name.
    std::string name;
    // The host running this state; none until first pushed or until it first asks for its host.
    HostState* master_host = nullptr;
    // The states this state leads to, in the order connected.
    std::vector<BaseState*> connected;

protected:
    // The same operations on this state's host (the first host when it has none yet).
    void ChangeState(BaseState* state);
    void PushState(BaseState* state);
    void PopState();

private:
    void CheckMasterHost();
};

} // namespace bd
