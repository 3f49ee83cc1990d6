#pragma once

namespace bd {

// The windows of a running network duel: "Net/Gui_NetGameWating" (waiting for the opponent),
// "Net/Gui_NetInGameMenu", "Net/Gui_NetMessage" and "Net/Gui_NetChat".
class NetDuelTemplates final {
public:
    NetDuelTemplates() = delete;

    static constexpr const char* kGameWating = "Net/Gui_NetGameWating";
    static constexpr const char* kInGameMenu = "Net/Gui_NetInGameMenu";
    static constexpr const char* kMessage = "Net/Gui_NetMessage";
    static constexpr const char* kChat = "Net/Gui_NetChat";

    // Templates and pictures, once; a second call is harmless.
    static void Register();
};

} // namespace bd
