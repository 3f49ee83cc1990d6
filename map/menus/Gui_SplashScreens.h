#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class Sequence;

// The splash pictures shown one after the other when the game starts: each fades in, stays and fades
// out over a background colour; after the last one the window goes and the splash state moves on to
// the main menu. The list holds the template's pictures, the distributor's picture when the assets
// folder has one, and the logo of the current language.
class Gui_SplashScreens final : public Component {
    BD_TYPE(Gui_SplashScreens, Component)

public:
    static constexpr const char* SPLASH_SCREEN_FILENAME = "prov.png";
    static constexpr const char* SPLASH_SCREEN_BACKGROUND = "prov_back.png";
    static constexpr const char* SPLASH_SCREEN_FOLDER = "SplashScreens";
    static constexpr const char* SPLASH_SCREEN_MASK = "*.jpg";
    static constexpr const char* kLogoTexture = "MainLogo";

    // Stops the running fade and shows the next picture; the state calls it on a key or button.
    void OnClickNext();
    // Stops the fade, destroys the window and asks the splash state for the main menu.
    void Return();
    // The picture file at `file_name` under the assets folder, or none when it is missing, not a
    // picture, too large, or of a height below 50 other than 32.
    static TexturePtr LoadTexture(const std::string& file_name);
    // The same file read whole and decoded; none below 1024 bytes.
    static TexturePtr LoadTexture2(const std::string& file_name);
    // The acceptance rule of a loaded picture by its height.
    static bool IsAcceptedHeight(int height) { return height >= 50 || height == 32; }
    // The colour of the picture's bottom-left pixel.
    static Color CornerColor(const Texture& texture);

    // --- Set on the template
    std::vector<TexturePtr> screens;
    float fade_in_time = 1;
    float show_time = 1;
    float fade_out_time = 1;
    Color backgroundColor{0, 0, 0, 1};
    Color logoBackGround{0, 0, 0, 1};
    TexturePtr whiteTexture;

    // --- Run time
    // Index of the next picture.
    int cur_index = 0;
    TexturePtr current;
    std::shared_ptr<Sequence> sequence;
    Color cur_color{1, 1, 1, 0};
    bool firstIsLogo = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void NextScreen();
    void ClearTween();

    bool returned_ = false;
};

} // namespace bd
