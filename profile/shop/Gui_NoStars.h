#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "profile/shop/GUISkidaIcon.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/Gui_BaseInfoWindow.h"
#include "screens/gui/TextStyle.h"

#include <string>
#include <vector>

namespace bd {

class LevelKeys;

// The locked-level offer, made from "Gui_NoStars": the stars collected against the stars needed, the
// pass for the level sold after the gold confirmation (the main button), a request for keys to friends
// and the three key slots with the keys received. Cancel closes it.
class Gui_NoStars final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_NoStars, Gui_BaseInfoWindow)

public:
    static constexpr const char* kBadgeFormat = "-{0}%";
    static constexpr const char* kWitchLabel = "UNBLOCK_LEVEL_WITCH";
    // The level whose first visit shows the witch's text.
    static constexpr int kWitchLevel = 91;

    // Asks for the pass's price, then buys it through the locked-level state.
    void OnBuyLevelPass();
    Routine DoBuy();
    // One picture per filled key slot: a friend's from the map, else the social network's for a
    // login of that network, else the default picture.
    void InitAvatars();
    void DrawKeys();
    // "<color=#rrggbbaa>cur</color>/need", coloured by okStarsColor from equality on.
    static std::string StarsText(int curStars, int needStars, Color noStarsColor, Color okStarsColor);

    // --- Set on the template
    Rect label3Rect{};
    std::string label3Id;
    Rect label4Rect{};
    std::string label4Id;
    Rect foneRect1{}, foneRect2{};
    GUISkidaIcon skidka;
    TextStyle priceStringStyle;
    Rect priceStringRect{};
    TexturePtr moneyIcon;
    Rect moneyIconRect{};
    TextStyle starsStringStyle;
    Rect starsStringRect{};
    Color noStarsColor{0.8f, 0.12f, 0.08f, 1};
    Color okStarsColor{0.2f, 0.6f, 0.15f, 1};
    GuiExButton buttonFriends;
    Vec2 keysStartPos{};
    Rect lockIconRect{};
    TexturePtr lockIcon, openIcon;
    Rect keyIconRect{};
    TexturePtr keyIcon;
    Rect avatarRect{};
    TexturePtr defaultAvatar;
    Rect ramkaAvatarRect{};
    TexturePtr ramkaAvatar;
    float xGap = 0;

    // Set by the state before the first frame.
    int data_price = 0;
    int data_drop_procent = 0;
    int data_levelNum = 0;
    int data_curStars = 0;
    int data_needStars = 0;

    // --- Run time
    // The key record of the profile's current level; none without one.
    LevelKeys* levelKeys = nullptr;
    std::vector<TexturePtr> avatars;
    std::string starsString;

protected:
    void Start() override;
    void UpdateStyles() override;
    void UpdateStrings() override;
    void OnClientRect() override;
};

} // namespace bd
