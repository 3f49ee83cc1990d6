#pragma once

#include "engine/core/Component.h"

namespace bd {

// The chat button of network duels.
class ChatControl final : public Component {
    BD_TYPE(ChatControl, Component)

public:
    ChatControl() = default;

    void Init();
    // True when the chat button took this frame's press, so the launcher skips its own touch
    // handling. No network duel runs in this edition, so the chat never takes one.
    bool ProceedControl();
};

} // namespace bd
