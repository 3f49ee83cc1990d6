#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"

#include <string>

namespace bd {

class JoyMap;

// The main menu of this build, a scene object of "MainMenuMobile" drawn every frame over the scene's
// backdrop: the logo of the current language, Play, the seasonal-map button while that map is open,
// the social buttons outside the premium edition and the desktop build, and the caption at the bottom.
// Its controls answer only while the main-menu state is current.
class Gui_MobileMainMenu final : public Component {
    BD_TYPE(Gui_MobileMainMenu, Component)

public:
    static constexpr const char* kLogoTexture = "MainLogo";
    static constexpr const char* kFallbackLogo = "MainLogoEN";
    static constexpr const char* kPlayStyle = "MMBtnPlay2";
    // Languages whose logo is drawn at 80 %.
    static constexpr const char* kScaledLogoLangs[] = {"EN", "ES", "DE", "JP", "PT", "IT", "RU", "FR"};
    static constexpr float kLogoScale = 0.8f;

    // Loads "MainLogo" + langID, else "MainLogoEN"; also the language-change handler.
    void UpdateMainLogo(const std::string& langID);
    // scaleLogo = langId is one of kScaledLogoLangs.
    void mainlogoscale(const std::string& langId);
    // The profile's letters lose their new flag; the desktop build and the premium edition drop them.
    void UpdateLetters();
    // Whether the social buttons are drawn.
    bool SocialButtonsShown() const;

    // --- Set on the scene (rectangles in reference-screen GUI units)
    Ref<JoyMap> JMapSocial, JMapNoSocial;
    // Centre anchor.
    Rect playBtnRect{0, 110, 280, 96};
    Rect netBtnRect{}, NetBtnRectPS4{};
    Rect christmasBtnRect{};
    // Right-bottom anchor.
    Rect socialRect{};
    Rect facebookRectOff{}, facebookRectOn{};
    TexturePtr facebookIconOff, facebookIconOn;
    GuiExLabel userName;
    Rect socialIconRect{};
    TexturePtr fbIcon, vkIcon;
    GuiExButton playButton, socialGroupButton, likeButton, christmasButton;
    // Right-bottom anchor.
    Rect moreGameBtnRect{};
    TexturePtr moreGameIcon;
    GuiExLabel copyrightLabel;
    // Template of the snow made while the seasonal map is open.
    std::string snowPS;

    // --- Run time
    TexturePtr mainLogo;
    Rect mainLogoRect{};
    bool scaleLogo = false;
    bool christmasButtonEnabled = false;
    bool netButtonEnabled = false;

protected:
    void Awake() override;
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void DrawSocial(Vec2 screenOffset);
    void DrawSocioBtn();
    static Vec2 Centre(Rect r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

    int langListener_ = 0;
};

} // namespace bd
