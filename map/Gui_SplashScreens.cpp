/*
 * Drives the splash sequence from one clock, time_, and one index, current. Update adds unscaled
 * time until showTime is reached, then takes the same step as a click, which restarts the clock
 * and advances the index. OnGUI paints black and the indexed picture over it, with the opacity the
 * clock gives.
 */
#include "map/Gui_SplashScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/LocDB.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

namespace {

const TexturePtr& White() {
    static const TexturePtr white = std::make_shared<Texture>("SplashWhite", Image(1, 1, 0xffffffffu));
    return white;
}

} // namespace

void Gui_SplashScreens::Start() {
    // The logo of the current language, made with the other pictures of the game.
    if (pictures.empty())
        if (TexturePtr logo = Resources::Load<Texture>(std::string(kLogoTexture) + LocDB::curLangID()))
            pictures.push_back(logo);
}

float Gui_SplashScreens::alpha() const {
    const float k = progress();
    if (fadeShare <= 0) return 1;
    return std::clamp(std::min(k, 1 - k) / fadeShare, 0.0f, 1.0f);
}

void Gui_SplashScreens::Update() {
    time_ += Time::unscaledDeltaTime;
    if (time_ >= showTime) OnClickNext();
}

void Gui_SplashScreens::OnClickNext() {
    if (returned_) return;
    time_ = 0;
    // With no pictures the first step already gives 1 >= 0, so the window leaves after one
    // showTime of black.
    if (++current >= static_cast<int>(pictures.size())) Return();
}

void Gui_SplashScreens::Return() {
    if (returned_) return;
    returned_ = true;
    World::Destroy(gameObject());
    States::splash_screens.ToMainMenu();
}

void Gui_SplashScreens::OnGUI() {
    const Vec2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    GUI::depth = guiDepth;
    const Mat4 savedMatrix = GUI::matrix;
    const Color savedColor = GUI::color;
    GUI::matrix = Mat4::Identity();
    GUI::color = Color::Black();
    GUI::DrawTexture(Rect(0, 0, screen.x, screen.y), White());
    if (current < static_cast<int>(pictures.size()) && pictures[current]) {
        const TexturePtr& picture = pictures[current];
        const float w = static_cast<float>(picture->width()), h = static_cast<float>(picture->height());
        // The 1.0 keeps a small picture at its own size; larger ones shrink by the tighter side,
        // keeping their proportions.
        const float scale = std::min({1.0f, screen.x * maxScreenShare / w, screen.y * maxScreenShare / h});
        const Rect r((screen.x - w * scale) * 0.5f, (screen.y - h * scale) * 0.5f, w * scale, h * scale);
        GUI::color = Color{1, 1, 1, alpha()};
        GUI::DrawTexture(r, picture);
    }
    GUI::color = savedColor;
    GUI::matrix = savedMatrix;
}

} // namespace bd
