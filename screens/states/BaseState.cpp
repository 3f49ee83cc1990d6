/*
 * Implements what all states have in common: traced callbacks, the graph of connections, and
 * change requests passed on to the host. SetHost hands the host along the connections when a state
 * is pushed; a state still without one falls back to HostState::instance at its first request.
 */
#include "screens/states/BaseState.h"

#include "screens/states/HostState.h"

#include <algorithm>

namespace bd {

void BaseState::OnEnter() {
    Trace("State:<", name, ">OnEnter");
}

void BaseState::OnExit() {
    Trace("State:<", name, ">OnExit");
}

void BaseState::OnPaused() {
    Trace("State:<", name, ">OnPaused");
}

void BaseState::OnResume() {
    Trace("State:<", name, ">OnResume");
}

void BaseState::SetHost(HostState* master) {
    // Also ends the walk on a cycle of the graph.
    if (master_host == master) return;
    // Assigned before the walk: with A => B => A, the second visit to A finds the host set and
    // returns.
    master_host = master;
    for (BaseState* next : connected)
        next->SetHost(master);
}

bool BaseState::IsConnected(const BaseState* state) const {
    return std::find(connected.begin(), connected.end(), state) != connected.end();
}

void BaseState::Connect(BaseState* state) {
    if (!state) return;
    Trace("Connecting states: ", name, " => ", state->name);
    // The host is not handed on here; a state connected later gets it when pushed or through
    // CheckMasterHost.
    connected.push_back(state);
}

void BaseState::CheckMasterHost() {
    if (master_host) return;
    master_host = HostState::instance;
    if (!master_host) throw MissingReferenceError("master_host is null, use States.root... to first access");
}

void BaseState::ChangeState(BaseState* state) {
    CheckMasterHost();
    master_host->ChangeState(state);
}

void BaseState::PushState(BaseState* state) {
    CheckMasterHost();
    master_host->PushState(state);
}

void BaseState::PopState() {
    CheckMasterHost();
    master_host->PopState();
}

} // namespace bd
