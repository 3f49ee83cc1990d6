/*
 * Draws progress bars and outlined text buttons in immediate mode on the shared GUI state. Each
 * helper puts the caller's colour back before it returns or draws its button.
 */
#include "screens/gui/GUIExtension.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "foundation/GameManager.h"

namespace bd {

std::shared_ptr<GUISkin> GUIExtension::GameSkin() {
    const GameManager* gm = GameManager::instance.get();
    // Falls back to the default skin while there is no game manager or it has no skin.
    if (gm && gm->skin()) return gm->skin();
    return GUISkin::Default();
}

void GUIExtension::DrawProgress(Rect rect, float k1) {
    DrawProgress(rect, k1, Color{0, 1, 0, 1}, Color{1, 0, 0, 1});
}

void GUIExtension::DrawProgress(Rect rect, float k1, Color fill_color, Color fone_color) {
    const Color entry = GUI::color;
    GUI::skin = GameSkin();
    GUI::color = fone_color;
    GUI::Box(rect, GUIContent());
    if (k1 > 0) {
        // The fill lies over the full-width background box. k1 is not clamped: 0.25 of a 200-wide
        // rect fills 50, and values above 1 reach past it.
        GUI::color = fill_color;
        GUI::Box(Rect(rect.x, rect.y, rect.width * k1, rect.height), GUIContent());
    }
    // The caller's skin is not kept: after this call the default skin is set.
    GUI::skin = GUISkin::Default();
    GUI::color = entry;
}

bool GUIExtension::OutlineTextButton(const std::string& text, Rect rect, const GUIStyle& style,
                                     Color btnOutlineColor, float btnOutlineOffset) {
    const Color saved = GUI::color;
    GUI::color = btnOutlineColor;
    const float o = btnOutlineOffset;
    // Four shifted copies form the outline; they are drawn before the button so that its own text
    // lies on top.
    for (Vec2 d : {Vec2{-o, 0}, Vec2{o, 0}, Vec2{0, o}, Vec2{0, -o}})
        GUI::Label(Rect(rect.x + d.x, rect.y + d.y, rect.width, rect.height), GUIContent(text), style);
    GUI::color = saved;
    return GUI::Button(rect, GUIContent(text), style);
}

bool GUIExtension::OutlineTextButton(const std::string& text, Rect rect, std::string_view style,
                                     Color btnOutlineColor, float btnOutlineOffset) {
    // The local shared_ptr keeps the skin alive while its style is in use.
    const std::shared_ptr<GUISkin> skin = GUI::skin ? GUI::skin : GUISkin::Default();
    return OutlineTextButton(text, rect, skin->GetStyle(style), btnOutlineColor, btnOutlineOffset);
}

} // namespace bd
