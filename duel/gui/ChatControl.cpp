#include "duel/gui/ChatControl.h"

namespace bd {

void ChatControl::Init() {}

bool ChatControl::ProceedControl() {
    return false;
}

} // namespace bd
