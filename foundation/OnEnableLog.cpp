/*
 * Both callbacks write one log line, with the state name read at the moment of the switch.
 */
#include "foundation/OnEnableLog.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "screens/states/BaseState.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {

std::string CurrentStateName() {
    // With an empty root the line ends in "none" and cur_state() is not called.
    return States::root.IsEmpty() ? std::string("none") : States::root.cur_state()->name;
}

} // namespace

void OnEnableLog::OnEnable() {
    Log::Info("*** Enabled " + gameObject()->name + " in state " + CurrentStateName());
}

void OnEnableLog::OnDisable() {
    Log::Info("*** Disabled " + gameObject()->name + " in state " + CurrentStateName());
}

} // namespace bd
