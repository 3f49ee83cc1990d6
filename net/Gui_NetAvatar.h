#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "net/Avatars.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

class NetAvatarWindow;

// The choice of the player's network picture: one row of the social photo (while it is loaded) and the
// built-in avatars, walked with two arrows; the choice goes to the profile when the window closes.
class Gui_NetAvatar final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetAvatar, Gui_WindowBase2)

public:
    // Shows the picture of avatarId on the plate; a photo that is not there gives avatar 0.
    void InitAvatar();
    // The gamepad map "JMap" passes over an arrow that cannot be used.
    void JoystikSkipProcess();
    // Stores a changed choice (saved in the next frame) and closes, while the window's state is current.
    void Return();
    // Asks the server to create or update the user record.
    void CreateUpdateUser();
    // The arrows can be used: one step left (towards the photo) or right.
    bool CanGoLeft() const;
    bool CanGoRight() const;
    void OnEscape() override { Return(); }
    void OnEnterPressed() override { Return(); }

    // --- Set on the template
    std::string avatarTemplate;
    Vec2 avatarPos{};
    Avatars avatars;
    Rect leftButtonRect{};
    Rect rightButtonRect{};

    // --- Run time
    Ref<NetAvatarWindow> avatar;
    // -1: the social photo; 0 .. count - 1: a built-in avatar.
    int avatarId = 0;

protected:
    void Start() override;
    void OnClientRect() override;

private:
    int Count() const { return static_cast<int>(avatars.avatarStr.size()); }
    void StepLeft();
    void StepRight();
};

} // namespace bd
