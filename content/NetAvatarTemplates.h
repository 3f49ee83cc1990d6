#pragma once

namespace bd {

// The avatar chooser "Net/Gui_NetAvatar" and the two-player set-up window "Net/Gui_LocalMPMain".
class NetAvatarTemplates final {
public:
    NetAvatarTemplates() = delete;

    static constexpr const char* kNetAvatar = "Net/Gui_NetAvatar";
    static constexpr const char* kLocalMPMain = "Net/Gui_LocalMPMain";

    // Both templates (and the plates they use), once; a second call is harmless.
    static void Register();
};

} // namespace bd
