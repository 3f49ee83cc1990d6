#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace bd {

// The splash pictures on a black screen, each faded in, held and faded out over showTime seconds of
// real time. After the last one the window destroys itself and the splash state goes to the menu.
class Gui_SplashScreens final : public Component {
    BD_TYPE(Gui_SplashScreens, Component)

public:
    // Resource name of the logo picture, followed by the language id ("MainLogoEN").
    static constexpr const char* kLogoTexture = "MainLogo";

    // The next picture; after the last one, Return().
    void OnClickNext();
    // Destroys the window and asks the splash state for the main menu.
    void Return();

    // Current picture's share of its time shown (0..1), and its opacity now.
    float progress() const { return showTime > 0 ? time_ / showTime : 1; }
    float alpha() const;

    // Set on the template: the pictures, their time each, and the share of it the fades take.
    std::vector<TexturePtr> pictures;
    float showTime = 3;
    float fadeShare = 0.25f;
    // Largest share of the screen a picture covers.
    float maxScreenShare = 0.8f;
    int current = 0;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    float time_ = 0;
    bool returned_ = false;
};

} // namespace bd
