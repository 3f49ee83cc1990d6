#pragma once

#include "duel/ChatMessages.h"
#include "engine/core/Math.h"

#include <memory>

namespace bd {

// How a server bot talks in the duel chat.
struct BotChatParams {
    // The bot speaks only after the player has sent a message.
    bool talkAfterMessage = true;
    // Player turns between unprompted messages, a whole number from x to y; (0, 0) switches them off.
    Vec2 genericMsgPeriod{0, 0};
    // Seconds before a bot message shows, from x to y.
    Vec2 showMessagePause{2, 5};
    // Percent chance of answering an attack.
    int attackReactionProbability = 50;
    std::shared_ptr<const ChatMessages> chatMessages;
};

} // namespace bd
