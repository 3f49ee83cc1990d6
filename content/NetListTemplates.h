#pragma once

namespace bd {

// The network duel's list windows: the players rating list "Net/Gui_NetGamers" and the multiplayer
// level grid "Net/Gui_NetLevels".
class NetListTemplates final {
public:
    NetListTemplates() = delete;

    static constexpr const char* kNetGamers = "Net/Gui_NetGamers";
    static constexpr const char* kNetLevels = "Net/Gui_NetLevels";

    // Templates and pictures, once; a second call is harmless.
    static void Register();
};

} // namespace bd
