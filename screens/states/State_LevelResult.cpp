#include "screens/states/State_LevelResult.h"

#include "screens/states/States.h"

namespace bd {

// Needs a finished level and the profile's reward rules; with neither there is nothing to commit.
void State_LevelResult::UpdateAndCommitWinInfo() {}

void State_LevelResult::CalcCashFlow(int /*level*/, int& money) {
    money = 0;
}

void State_LevelResult::Update() {
    if (is_current()) States::root.PopState();
}

} // namespace bd
