#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIContent.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <array>
#include <string>
#include <vector>

namespace bd {

class GameObject;
class Gui_RocketShopP2;
class JoyMap;

// One avatar cell of the two-player set-up window.
struct AvatarsArray {
    GuiIcon RamnkaRingAvatar;
    GuiIcon BackgroundAvatar;
    GuiIcon AvatarsIcon;
    bool bad = false;
    int lvl = 0;
    bool enable = false;
};

// The same-device two-player set-up window: it opens the second player's launcher strip when the
// profile owns launchers, gives the cursor to player one and clears the connector's messages.
class Gui_LocalMPMain final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LocalMPMain, Gui_WindowBase2)

public:
    // --- Set on the template
    int CountOfColume = 7;
    std::array<TexturePtr, 2> BackGrouds;
    // The gamepad map of the window; the second player's skip flags follow its controls.
    Ref<JoyMap> JoyMapAll;
    std::string rocketShopTemplate;
    // Editor data of the avatar cells, not read by the window.
    Rect avatarRect{};
    float AVAoffsetX = 0;
    float AVAoffsetY = 0;
    GuiIcon RamnkaRingAvatar;
    GuiIcon BackgroundAvatar;
    GuiIcon AvatarIconSelect;
    GuiIcon AvatarIconSelectP1;
    GuiIcon AvatarIconSelectP2;
    std::vector<AvatarsArray> AvatarsArr;
    GUIContent avatarButton;
    GUIContent ratingButton;
    Vec3 tempPosRocket1{};
    Ref<GameObject> P2CursorCircle;
    Ref<GameObject> _P2CursorCircle;
    Ref<GameObject> P2CursorQuadQuad;
    Ref<GameObject> _P2CursorQuadQuad;
    std::string curControlP2;

    // --- Run time
    // The second player's launcher strip, made when the profile owns launchers.
    Ref<Gui_RocketShopP2> rocketShop;
    // One flag per control of JoyMapAll: the second player's cursor passes over it.
    std::vector<bool> skipFlagsPlayerTwo;

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace bd
