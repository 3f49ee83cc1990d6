#pragma once

#include "duel/BotChatParams.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <vector>

namespace bd {

// What the network duel's level adds to a duel level: both turn timers beside their launchers and
// the duel chat with its button, speech labels, smile pictures and the bots' chat profiles.
class NetDuelExtras final {
public:
    NetDuelExtras() = delete;

    // Adds the timers and the chat to the scene being built.
    static void AddToScene();
    // A chatty bot that talks unprompted and answers most attacks, and a reserved one that speaks only
    // after the player did.
    static std::vector<std::shared_ptr<const BotChatParams>> BotChatProfiles();
    // The pictures of ":)", ":(", ":P" and ":0", drawn once.
    static const std::array<TexturePtr, 4>& Smiles();
};

} // namespace bd
