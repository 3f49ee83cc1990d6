#pragma once

namespace bd {

// The network duel's first windows: "Net/Gui_NetMain" and its desktop form "Net/Gui_NetMainSteam",
// the duel lobby "Net/Gui_NetCreateGame" and "Net/Gui_NetCreateGameSteam" with their effects,
// with the multiplayer level pictures "Net/levels/level0" (a random level) to the last level.
class NetLobbyTemplates final {
public:
    NetLobbyTemplates() = delete;

    static constexpr const char* kNetMain = "Net/Gui_NetMain";
    static constexpr const char* kNetMainSteam = "Net/Gui_NetMainSteam";
    static constexpr const char* kNetCreateGame = "Net/Gui_NetCreateGame";
    static constexpr const char* kNetCreateGameSteam = "Net/Gui_NetCreateGameSteam";

    // Templates, once; a second call is harmless.
    static void Register();
    // The level pictures' makers: each picture is drawn when first asked for.
    static void LevelPictures();
};

} // namespace bd
